// Shell open hands only addresses of the right kind to the desktop. Handlers registered for
// the schemes catch what would be opened, so nothing reaches a real browser or mail program.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QUrl>

#include "platform/shellopen.h"

using namespace platform;

namespace {

// Checks which addresses are handed to the desktop and which are refused. A Catcher registers
// itself as the handler of six schemes while it lives, so QDesktopServices calls its slot instead
// of starting a program, and the tests read the addresses it collected. A test has to make its
// Catcher before it opens anything.
class Catcher : public QObject {
  Q_OBJECT
 public:
  Catcher() {
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
      QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~Catcher() override {
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
      QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public slots:
  // Called by its name, the "open" given to setUrlHandler, so it has to stay a slot and both names
  // must change together.
  void open(const QUrl& url) { opened << url; }
};

TEST(ShellOpen, RefusesWhatIsNotOfItsKind) {
  Catcher catcher;
  EXPECT_FALSE(ShellOpenWeb("ftp://example.com/x"));
  EXPECT_FALSE(ShellOpenWeb("javascript:alert(1)"));
  EXPECT_FALSE(ShellOpenWeb("file:///etc/passwd"));
  EXPECT_FALSE(ShellOpenWeb("http://"));
  EXPECT_FALSE(ShellOpenWeb("www.example.com"));
  EXPECT_FALSE(ShellOpenWeb(""));
  EXPECT_FALSE(ShellOpenMail("http://example.com"));
  EXPECT_FALSE(ShellOpenMail("someone@example.com"));
  EXPECT_FALSE(ShellOpenMail("mailto:"));
  EXPECT_FALSE(ShellOpenFile(QDir::homePath() + "/missing.jpg"));
  EXPECT_FALSE(ShellOpenFile(""));
  // A false result alone would not show that nothing was handed over; ftp and javascript have
  // handlers too, so they would land here.
  EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST(ShellOpen, OpensWebMailAndLocalFiles) {
  Catcher catcher;
  const QString file = QDir::homePath() + "/a b#1.jpg";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  // The scheme may be in capitals: QUrl turns it into "https", the name the handler is registered
  // for.
  EXPECT_TRUE(ShellOpenWeb("HTTPS://example.com/a?b=1"));
  EXPECT_TRUE(ShellOpenMail("mailto:me@example.com?subject=Hoardex%20Feedback_x&body=a%20b"));
  EXPECT_TRUE(ShellOpenFile(file));
  EXPECT_TRUE(ShellOpenFile(QDir::homePath()));
  // Stops the test here, because the indexes below need all four entries.
  ASSERT_EQ(catcher.opened.size(), 4);
  EXPECT_EQ(catcher.opened[0].host(), "example.com");
  EXPECT_EQ(catcher.opened[1].scheme(), "mailto");
  EXPECT_EQ(catcher.opened[2].toLocalFile(), file);  // "#" is part of the name, not a fragment
  EXPECT_EQ(catcher.opened[3].toLocalFile(), QDir::homePath());
}

}  // namespace

#include "test_shellopen.moc"
