// The About command opens the shared about box with the program's own names, and its update
// check asks the server named in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/window_fixture.h"
#include "dialogs/dlgabout.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;

class AboutCommand : public EachVariant<> {};

TEST_P(AboutCommand, ShowsTheProgramsNamesAndAsksTheConfiguredServer) {
  // No port is given to listen(), so the system picks a free one, and serverPort() supplies it for
  // the settings below.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QByteArray request;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    // One request may arrive in several pieces, each with its own readyRead, so the pieces are
    // appended. No reply is sent: the test looks only at what was asked.
    QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] {
      request += socket->readAll();
    });
  });
  {
    // The address can only be written once the server listens, and must be in place before the
    // command runs.
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.WriteString("Options", "UpdateServer",
                    QString("http://127.0.0.1:%1/hx").arg(server.serverPort()));
  }

  QString heading, node, aboutText;
  // The texts are copied out while the box is open and compared after the command has returned.
  testsupport::ModalAnswer answer([&](QWidget* w) {
    auto* about = qobject_cast<TfrmDLGAbout*>(w);
    ASSERT_NE(about, nullptr);
    heading = testsupport::child<QLabel>(about, "stTitle")->text();
    node = testsupport::child<QTreeWidget>(about, "tvAbout")->topLevelItem(0)->text(0);
    aboutText = testsupport::child<QPlainTextEdit>(about, "memAbout")->toPlainText();
    // A blank line ends the headers of an HTTP request, so the box stays open until the whole
    // request line has surely arrived.
    QTRY_VERIFY_WITH_TIMEOUT(request.contains("\r\n\r\n"), 10000);
    testsupport::clickButton(w, "btnOK");
  });
  Form->action("actHelpAbout")->trigger();
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(heading, V().AboutHeading);
  EXPECT_EQ(node, V().AboutPageTitle);
  EXPECT_TRUE(aboutText.startsWith(V().FormCaption + " catalogues")) << aboutText.toStdString();
  // The path of the configured address, /hx, stays in front of the requested file's path.
  EXPECT_TRUE(request.startsWith("GET /hx/files/Hoardex.corvaneUDF HTTP/1.1")) << request.data();
}

INSTANTIATE_FOR_EACH_VARIANT(AboutCommand);

}  // namespace
