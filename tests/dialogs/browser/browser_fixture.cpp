/*
 * Builds the files that browser tests need and opens a browser window on them. Pictures,
 * collections and lists are written below the test's folder, then OpenCollection or OpenList
 * replaces the window held by the fixture and shows it.
 */
#include "browser_fixture.h"

#include "support/files.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

// A new answer is armed before this box is rejected, so that a box opened afterwards finds one
// waiting. Each box adds one entry to both lists, with a placeholder if it has no warning text,
// which keeps them in step.
void TWarningWatch::Arm() {
  FAnswer = std::make_unique<testsupport::ModalAnswer>([this](QWidget* box) {
    auto* memo = box->findChild<QPlainTextEdit*>(QStringLiteral("memWarning"));
    Messages << (memo ? memo->toPlainText() : QStringLiteral("<not a warning box>"));
    Titles << box->windowTitle();
    Arm();
    qobject_cast<QDialog*>(box)->reject();
  });
}

QString BrowserTest::Picture(const QString& name, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  const QString path = Path(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  EXPECT_TRUE(image.save(path)) << name.toStdString();
  return path;
}

QString BrowserTest::Broken(const QString& name) {
  testsupport::WriteBytes(Path(name), "this is no picture at all");
  return Path(name);
}

// For section "A" with the file "sub/x.png" this writes [A] with Count=1 and 1=K0, then [A_K0]
// with Path=sub/ and Filename=x.png. Entries count from 1 but keys from 0. The map puts sections
// in name order, after extra.
QString BrowserTest::Collection(const std::map<QString, QStringList>& sections, const QByteArray& extra) {
  QByteArray text = extra;
  for (const auto& [section, files] : sections) {
    text += "[" + section.toUtf8() + "]\r\nCount=" + QByteArray::number(files.size()) + "\r\n";
    for (int i = 0; i < files.size(); ++i) text += QByteArray::number(i + 1) + "=K" + QByteArray::number(i) + "\r\n";
    for (int i = 0; i < files.size(); ++i) {
      const QFileInfo info(files[i]);
      // QFileInfo gives "." as the path of a bare file name; it is stored as an empty Path.
      const QString folder = info.path() == "." ? QString() : info.path() + "/";
      text += "[" + section.toUtf8() + "_K" + QByteArray::number(i) + "]\r\nPath=" + folder.toUtf8() +
              "\r\nFilename=" + info.fileName().toUtf8() + "\r\n";
    }
  }
  const QString file = Path("c.ini");
  testsupport::WriteBytes(file, text);
  return file;
}

TfrmBrowser* BrowserTest::OpenCollection(const QString& file, const QStringList& sections) {
  FBrowser = std::make_unique<TfrmBrowser>(&FHost);
  FBrowser->OpenCollection(file, sections);
  FBrowser->show();
  // The first showing runs from the message loop once the window is up.
  for (int i = 0; i < 5 && !FBrowser->FirstShowDone(); ++i) QApplication::processEvents();
  EXPECT_TRUE(FBrowser->FirstShowDone());
  return FBrowser.get();
}

TfrmBrowser* BrowserTest::OpenList(const QStringList& rows) {
  const QString list = Path("my.list.qvlist");
  testsupport::WriteBytes(list, rows.join("\r\n").toUtf8() + (rows.isEmpty() ? "" : "\r\n"));
  FBrowser = std::make_unique<TfrmBrowser>(&FHost);
  // A refused list gives the caller a null pointer, and the window is never shown.
  if (!FBrowser->OpenListFile(list)) return nullptr;
  FBrowser->show();
  QApplication::processEvents();
  return FBrowser.get();
}

QString BrowserTest::Caption() const { return testsupport::child<TFitLabel>(FBrowser.get(), "stFilename")->text(); }
