// The about box: its pages and details from this test program's own version block, the
// feedback mail and links handed to the desktop (caught by URL handlers, so nothing reaches a
// real browser), and the update check against a local HTTPS server.
#include "dialogs/dlgabout.h"
#include "dialogs/updatecheck.h"
#include "localhttpsserver.h"
#include "shared/sysutils.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "shared/boxes/warningbox.h"
#include "widgets/selectorpages.h"

namespace {

// The maker's web site: the links' target and the program page when the server names none.
const QString kMakerWebsite = "https://www.corvanedesign.example/";

// While an instance is alive, QDesktopServices::openUrl for the listed schemes calls open() and
// the address lands in `opened`. The handlers are process-wide, so tests create the catcher before
// the dialog; it is then destroyed after the dialog, and no late open slips past it.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher() {
    // Qt finds the receiver by name when an address is opened, so open() must stay a slot with
    // this name and a single QUrl argument.
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~UrlCatcher() override {
    // Returns the schemes to the desktop's own handling, so one test's catcher has no effect on
    // the next.
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }

 private:
  // "file" is listed so that a local address opened by mistake is recorded and fails a check on
  // `opened`.
  static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
};

// The tests that take the default server neither show the dialog nor press the check button. Tests
// that need an answer pass the address of their own TLocalHttpsServer.
TAboutValues Values(const QString& server = QStringLiteral("https://127.0.0.1:1")) {
  return {"About Hoardex - Pictavo Module", "About Pictavo",
          QCoreApplication::applicationFilePath(), server, QString()};
}

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::Text); }

// Runs one check by the button and waits for its outcome; a warning box it raises is closed
// and its title kept.
QString CheckByButton(TfrmDLGAbout& dlg, bool expectWarning = false) {
  // The answer to the box is armed before the click, because a modal box holds up the code that
  // raised it. The title stays empty when no box is answered, and answered() must equal
  // expectWarning, so an answered box that was not expected also fails the test.
  QString warningTitle;
  testsupport::ModalAnswer answer(
      [&](QWidget* w) {
        warningTitle = w->windowTitle();
        testsupport::clickButton(w, "CloseButton");
      },
      expectWarning ? 10000 : 1);
  QSignalSpy done(&dlg, &TfrmDLGAbout::UpdateCheckDone);
  testsupport::clickButton(&dlg, "SpeedButton3");
  // wait() counts only signals that arrive after it starts. A check that finished inside the click
  // would be recorded by the spy and still run out the ten seconds here, so even a check refused
  // at once has to report later, from the event loop.
  EXPECT_TRUE(done.wait(10000));
  EXPECT_EQ(answer.answered(), expectWarning);
  return warningTitle;
}

}  // namespace

TEST(DLGAbout, DetailsComeFromTheProgramsVersionBlock) {
  TfrmDLGAbout dlg(Values());
  // The window title carries the version from the version block, while stTitle shows the text
  // handed in through Values().
  EXPECT_EQ(dlg.windowTitle(), "About Hoardex 1.2.0.1");
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stTitle")->text(), "About Hoardex - Pictavo Module");
  EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtCurrentVersion")->text(), "1.2.0.1");
  // Listed in row order. The last two come from the system, so they are asked for at run time
  // instead of being written out.
  const QStringList expected = {"1.2.0.1",        "1.2",           "test_dialogs",
                                "Hoardex dialog tests", "Copyright test line", GetLoginName(),
                                GetMachineName()};
  // Stops the test on a wrong row count, since item() returns null for a row that does not exist.
  // Column 0 holds the caption and column 1 the value.
  ASSERT_EQ(testsupport::child<QTableWidget>(&dlg, "vlApp")->rowCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(testsupport::child<QTableWidget>(&dlg, "vlApp")->item(i, 1)->text(), expected[i]) << i;
  EXPECT_EQ(testsupport::child<QTableWidget>(&dlg, "vlApp")->item(5, 0)->text(), "Current Username");
}

TEST(DLGAbout, EveryNodeShowsItsPage) {
  TfrmDLGAbout dlg(Values());
  // The order matters: case i is compared with Node(i). The five top-level nodes and the three
  // children of the first make up the eight cases.
  const struct {
    const char* node;
    const char* page;
  } cases[] = {{"About Pictavo", "pgAbout"},          {"About Corvane Design", "pgAboutCorvane"},
               {"Other Corvane Software", "pgOther"}, {"Application Details", "pgAppDetails"},
               {"Feedback", "pgFeedback"},            {"With Thanks", "pgThanks"},
               {"Updates", "pgUpdates"},              {"Links", "pgLinks"}};
  EXPECT_EQ(testsupport::child<QStackedWidget>(&dlg, "nbAbout")->currentWidget()->objectName(), "pgAbout");
  EXPECT_EQ(testsupport::child<QTreeWidget>(&dlg, "tvAbout")->topLevelItemCount(), 5);
  EXPECT_EQ(testsupport::child<QTreeWidget>(&dlg, "tvAbout")->topLevelItem(0)->childCount(), 3);
  EXPECT_TRUE(testsupport::child<QTreeWidget>(&dlg, "tvAbout")->topLevelItem(0)->isExpanded());
  // Counts down because pgAbout is already showing. Starting at 7 makes the first step a real
  // change of page, and node 0 then has to bring pgAbout back.
  for (int i = 7; i >= 0; --i) {
    QTreeWidgetItem* node = testsupport::child<TSelectorPages>(&dlg, "pages")->Node(i);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), cases[i].node);
    testsupport::child<TSelectorPages>(&dlg, "pages")->SelectNode(node);
    EXPECT_EQ(testsupport::child<QStackedWidget>(&dlg, "nbAbout")->currentWidget()->objectName(), cases[i].page);
  }
}

TEST(DLGAbout, FeedbackOpensAMailAddressWithTheSubjectAndMessageEncoded) {
  UrlCatcher catcher;
  TfrmDLGAbout dlg(Values());
  testsupport::child<QLineEdit>(&dlg, "txtFeedbackSubject")->setText("my idea");
  testsupport::child<QPlainTextEdit>(&dlg, "memMessage")->setPlainText("line one\nline & two");
  testsupport::child<QPushButton>(&dlg, "SpeedButton1")->click();
  ASSERT_EQ(catcher.opened.size(), 1);
  // The typed subject follows a fixed "Hoardex Feedback_". The line feed in the message becomes
  // %0D%0A, the line break mail addresses use, and the ampersand becomes %26, since a bare one
  // would end the body and start another field.
  EXPECT_EQ(catcher.opened[0].toString(QUrl::FullyEncoded),
            "mailto:feedback@corvanedesign.example?subject=Hoardex%20Feedback_my%20idea"
            "&body=line%20one%0D%0Aline%20%26%20two");
}

TEST(UpdateCheck, VersionTextsAndServerAddresses) {
  EXPECT_EQ(ParseVersionText("1.10.0.65535"), (std::array<int, 4>{1, 10, 0, 65535}));
  // Exactly four parts from 0 to 65535 are accepted: 65536 is one too high, and "1..3.4" has four
  // parts but one is empty.
  for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "1.2.3.x", "1.2.3.65536", "1..3.4", "-1.2.3.4"})
    EXPECT_FALSE(ParseVersionText(bad)) << bad;

  // The file's path is appended with one slash, whether or not the address ends in one, and a base
  // path or port is kept: "/base" becomes "/base/files/...". An address without a host, or with a
  // scheme other than http or https, gives an empty text.
  EXPECT_EQ(UpdateDescriptionAddress("https://updates.example/"),
            "https://updates.example/files/Hoardex.corvaneUDF");
  EXPECT_EQ(UpdateDescriptionAddress("http://h.example:8080/base"),
            "http://h.example:8080/base/files/Hoardex.corvaneUDF");
  for (const char* bad : {"ftp://h.example", "file:///etc", "h.example", "https://", ""})
    EXPECT_EQ(UpdateDescriptionAddress(bad), "") << bad;
}

// The running program is 1.2.0.1. Any other version is offered, older or newer.
TEST(UpdateCheck, OffersAnyVersionThatDiffers) {
  TLocalHttpsServer server;
  TfrmDLGAbout dlg(Values(server.Address()));
  const struct {
    const char* version;
    bool offered;
  } cases[] = {{"1.10.0.0", true}, {"1.2.0.2", true}, {"1.2.0.1", false}, {"1.2.0.0", true},
               {"1.1.99.99", true}, {"01.2.0.1", true}};
  for (const auto& c : cases) {
    server.Answer(QByteArray("[Header]\r\nVersion=") + c.version +
                  "\r\nURL=https://dl.example/new.zip\r\n");
    CheckByButton(dlg);
    EXPECT_EQ(server.LastPath(), "/files/Hoardex.corvaneUDF");
    EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtInternetVersion")->text(), c.version);
    EXPECT_EQ(TextColour(testsupport::child<QLineEdit>(&dlg, "txtInternetVersion")), c.offered ? QColor(Qt::red) : QColor(0, 128, 0))
        << c.version;
    EXPECT_EQ(testsupport::child<QPushButton>(&dlg, "btnDownload")->isEnabled(), c.offered) << c.version;
    // The direct download depends on the URL entry alone, so it is enabled even when the versions
    // match.
    EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "btnDirectDownload")->isEnabled());
  }
  // One request for each of the six cases. The dialog is never shown here, so the check made on
  // first showing adds none.
  EXPECT_EQ(server.Requests(), 6);
}

TEST(UpdateCheck, ReadsTheAddressesAndReleaseNotesAndOpensOnlyWebAddresses) {
  UrlCatcher catcher;
  TLocalHttpsServer server;
  TfrmDLGAbout dlg(Values(server.Address()));
  // No AppURL: the maker's site stands in. A direct download that is no web address stays shut.
  server.Answer("[Header]\nVersion=2.0.0.0\nURL=file:///etc/passwd\n"
                "[ReleaseNotes]\nCount=2\n1=Faster start\n2=Fixed the tidy rules\n");
  CheckByButton(dlg);
  // Count says how many notes there are, and the numbered keys become the lines in order.
  EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText(), "Faster start\nFixed the tidy rules");
  EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtAppURL")->text(), kMakerWebsite);
  EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "btnAppURL")->isEnabled());
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDirectDownload")->isEnabled());
  // The button was just found disabled; forcing it tests that its handler refuses the address too.
  testsupport::triggerAnyway(&dlg, "btnDirectDownload");
  EXPECT_TRUE(catcher.opened.isEmpty());
  // btnDownload opens the program page, not the URL entry, which is why the maker's site is
  // expected.
  testsupport::child<QPushButton>(&dlg, "btnDownload")->click();
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0].toString(), kMakerWebsite);

  server.Answer("[Header]\nVersion=2.0.0.0\nAppURL=mailto:x@example.com\n");
  CheckByButton(dlg);
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDirectDownload")->isEnabled());  // no URL
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnAppURL")->isEnabled());
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDownload")->isEnabled());
  testsupport::triggerAnyway(&dlg, "btnDownload");
  // Still the one address from the first half. The catcher handles mailto too, so an opened mail
  // address would have raised the count.
  EXPECT_EQ(catcher.opened.size(), 1);
  // This answer has no notes, so those of the first check must be gone.
  EXPECT_TRUE(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().isEmpty());
}

// Every way a check can fail says so, shows the warning when the button started it, and never
// offers a download.
TEST(UpdateCheck, AFailedCheckSaysWhyAndOffersNothing) {
  TLocalHttpsServer server;
  const struct {
    const char* name;
    QByteArray body;
    int status;
    bool sendLength;
    const char* says;
  } cases[] = {
      {"empty", "", 200, true, "empty"},
      {"no version", "[Header]\nURL=https://dl.example/\n", 200, true, "names no version"},
      {"broken version", "[Header]\nVersion=9.9\n", 200, true, "no valid version: 9.9"},
      {"binary", QByteArray(300, '\0'), 200, true, "names no version"},
      {"too large, announced", "[Header]\nVersion=9.0.0.0\n" + QByteArray(40000, ';'), 200, true,
       "too large"},
      {"too large, unannounced", "[Header]\nVersion=9.0.0.0\n" + QByteArray(40000, ';'), 200,
       false, "too large"},
      {"not found", "[Header]\nVersion=9.0.0.0\n", 404, true, "Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TfrmDLGAbout dlg(Values(server.Address()));
    server.Answer(c.body, c.status, c.sendLength);
    EXPECT_EQ(CheckByButton(dlg, true), "Download Error!");
    EXPECT_TRUE(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().contains(c.says, Qt::CaseInsensitive))
        << testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().toStdString();
    EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtInternetVersion")->text(), "Unknown");
    EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDownload")->isEnabled());
    EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDirectDownload")->isEnabled());
    // The check can be started again after a failure.
    EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "SpeedButton3")->isEnabled());
  }
}

TEST(UpdateCheck, AServerThatNeverAnswersTimesOut) {
  TLocalHttpsServer server;
  server.Silent();
  TfrmDLGAbout dlg(Values(server.Address()));
  // Set before the check starts, and far below the ten seconds CheckByButton waits, so the
  // dialog's own limit is the one that ends the check.
  dlg.UpdateCheck()->TimeoutMs = 300;
  CheckByButton(dlg, true);
  // The request did reach the server, so the failure comes from its silence and not from a refused
  // connection.
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().contains("did not answer"));
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDownload")->isEnabled());
}

TEST(UpdateCheck, AServerOnlyTheSystemCouldTrustIsRefused) {
  TLocalHttpsServer server;
  const QString address = server.Address();
  server.Answer("[Header]\nVersion=9.0.0.0\n");
  // Forget the test's trust in the server's certificate: the check must fail, not go ahead.
  QSslConfiguration plain = QSslConfiguration::defaultConfiguration();
  plain.setCaCertificates(QSslConfiguration::systemCaCertificates());
  // The default configuration is process-wide and is picked up by connections made later, so it is
  // replaced before the check runs.
  QSslConfiguration::setDefaultConfiguration(plain);
  TfrmDLGAbout dlg(Values(address));
  CheckByButton(dlg, true);
  EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtInternetVersion")->text(), "Unknown");
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnDownload")->isEnabled());
}

TEST(UpdateCheck, RunsOnceWhenFirstShownAndSaysWhenItFails) {
  TLocalHttpsServer server;
  server.Answer("", 500);
  TfrmDLGAbout dlg(Values(server.Address()));
  // Showing the dialog starts the check, so the spy and the answer to the box must both be in
  // place before show().
  QSignalSpy done(&dlg, &TfrmDLGAbout::UpdateCheckDone);
  QString warningTitle;
  testsupport::ModalAnswer box([&](QWidget* w) {
    warningTitle = w->windowTitle();
    testsupport::clickButton(w, "CloseButton");
  });
  dlg.show();
  ASSERT_TRUE(done.wait(10000));
  dlg.hide();
  dlg.show();
  // Gives a second check, wrongly started by showing the dialog again, time to reach the server
  // and be counted.
  QTest::qWait(200);
  EXPECT_EQ(done.size(), 1);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(warningTitle, "Download Error!");
  EXPECT_TRUE(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().startsWith("The check for a new version failed"));
}

TEST(UpdateCheck, AnAddressThatIsNoWebAddressIsNeverFetched) {
  TfrmDLGAbout dlg(Values("file:///etc"));
  // No server is needed. The warning box and UpdateCheckDone must still come, or CheckByButton
  // fails.
  CheckByButton(dlg, true);
  EXPECT_TRUE(testsupport::child<QPlainTextEdit>(&dlg, "memReleaseNotes")->toPlainText().contains("not an http or https address"));
}

#include "test_dlgabout.moc"
