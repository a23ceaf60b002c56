// The commands sent to XFCE, feh and Plasma. Those desktops are not installed where the tests
// run, so small stand-ins on PATH record each call's arguments (one per line) and, for
// xfconf-query, keep the properties it is given; feh's keeps its record as feh does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/desktopstore.h"
#include "platform/runprogram.h"
#include "platform/wallpaper.h"
#include "platform/wallpaperbackends.h"
#include "support/standins.h"

#include <memory>

using namespace platform;

namespace {

// Runs the feh, Plasma and XFCE backends against shell scripts on PATH and compares the commands
// they receive with the expected ones. The scripts append their arguments to a log, which Calls()
// turns back into one list per call, and the xfconf-query script also keeps properties as files
// that the fixture can write and read. The log grows with each call, so a test clears it before
// counting anew. The parser of feh's record is tested apart, on texts alone.
const char kRecorder[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$TOOL_LOG"; done
echo "--" >> "$TOOL_LOG"
)";

// Keeps each property in a file of its own; "-l" lists the file "list".
const char kXfconf[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$TOOL_LOG"; done
echo "--" >> "$TOOL_LOG"
prop=; value=; set=0
while [ $# -gt 0 ]; do
  case "$1" in
    -l) cat "$XFCONF_DIR/list"; exit 0;;
    -p) shift; prop="$1";;
    -t|-c) shift;;
    -s) shift; value="$1"; set=1;;
  esac
  shift
done
key=$(printf '%s' "$prop" | tr '/' '_')
if [ $set = 1 ]; then printf '%s' "$value" > "$XFCONF_DIR/$key"; exit 0; fi
[ -f "$XFCONF_DIR/$key" ] || exit 1
cat "$XFCONF_DIR/$key"; echo
)";

class DesktopTools : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made first, because the other two scripts are installed through it.
    feh_ = std::make_unique<testsupport::FehStandIn>();
    state_ = QDir::homePath() + "/xfconf";
    QDir().mkpath(state_);
    feh_->Install("qdbus6", kRecorder);
    feh_->Install("xfconf-query", kXfconf);
    // Tells the xfconf-query script where its property files and its list are.
    qputenv("XFCONF_DIR", QFile::encodeName(state_));
  }
  void TearDown() override {
    feh_.reset();
    qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
  }
  QString Log() const { return testsupport::FehStandIn::Log(); }
  // Each call as its list of arguments.
  QList<QStringList> Calls() const {
    // A log of "--bg-max", "/p.jpg" and "--" gives one call with two arguments. Empty arguments
    // are dropped and a line break would split one, so tests cannot check those here.
    QFile f(Log());
    QList<QStringList> calls;
    // Without a log no program has been called, which is an empty list and no error.
    if (!f.open(QIODevice::ReadOnly)) return calls;
    QStringList current;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
      if (line == "--") {
        calls << current;
        current.clear();
      } else if (!line.isEmpty()) {
        current << line;
      }
    }
    return calls;
  }
  void ClearLog() const { QFile::remove(Log()); }
  // Sets what "xfconf-query -l" prints: one property path on each line.
  void XfconfList(const QByteArray& properties) const {
    QFile f(state_ + "/list");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(properties);
  }
  QString XfconfValue(const QString& property) const {
    // Must match the script's tr: "/a/b" is kept in "_a_b". The copy is needed because replace
    // changes the string it is called on.
    QFile f(state_ + "/" + QString(property).replace('/', '_'));
    // Tells a property that was never set from one set to an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(unset)");
  }

  std::unique_ptr<testsupport::FehStandIn> feh_;
  QString state_;
};

TEST_F(DesktopTools, FehGetsTheFileAsOneArgumentAndItsRecordTellsWhatIsShown) {
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  // A shell would split this name at the spaces and the semicolon; it arrives as one argument only
  // if no shell reads the command.
  const QString path = QDir::homePath() + "/a b; rm -rf x'.jpg";
  const struct {
    int style;
    const char* option;
  } cases[] = {{0, "--bg-center"}, {1, "--bg-tile"}, {2, "--bg-scale"},
               {6, "--bg-max"},    {10, "--bg-fill"}};
  for (const auto& c : cases) {
    ClearLog();
    EXPECT_TRUE(SetWallpaper(path, c.style));
    const QList<QStringList> calls = Calls();
    // Also guards the index below, which needs one call.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (QStringList{c.option, path}));
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(file, path);
    EXPECT_EQ(style, c.style);
  }

  // Another program paints the root window with feh: the desktop shows its picture now.
  const QString other = QDir::homePath() + "/other.jpg";
  // Goes past SetWallpaper, so only feh's own record changes: the answer has to turn from the last
  // picture with style 10 to this one with 0.
  ASSERT_TRUE(RunProgram("feh", {"--bg-center", other}));
  QString file;
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, other);
  EXPECT_EQ(style, 0);
}

TEST_F(DesktopTools, FehClearsToAPlainBackground) {
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  ASSERT_TRUE(SetWallpaper(QDir::homePath() + "/p.jpg", 6));
  ClearLog();
  EXPECT_TRUE(SetWallpaper("", 6));
  const QList<QStringList> calls = Calls();
  ASSERT_EQ(calls.size(), 1);
  // Clearing still paints an image, the plain one as tiles, and the style asked for, 6, plays no
  // part.
  EXPECT_EQ(calls[0], (QStringList{"--bg-tile", PlainBackgroundFile()}));
  const QImage plain(PlainBackgroundFile());
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(plain.pixel(0, 0), plain.pixel(plain.width() - 1, plain.height() - 1));
  QString file = "x";
  int style = -1;
  GetWallpaper(file, style);
  // The plain image's own name must not come back: it stands for no picture.
  EXPECT_EQ(file, "");
}

TEST_F(DesktopTools, AFailingFehIsReportedAndTheStoreKeepsThePictureShown) {
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  const QString shown = QDir::homePath() + "/shown.jpg";
  ASSERT_TRUE(SetWallpaper(shown, 6));
  // Only now, so that the first picture has been shown and stored.
  testsupport::FehStandIn::Fail(true);
  // Setting a picture and clearing it must both leave the old one in place.
  for (const QString& asked : {QDir::homePath() + "/new.jpg", QString()}) {
    SCOPED_TRACE(asked.toStdString());
    QString failure;
    EXPECT_FALSE(SetWallpaper(asked, 2, &failure));
    EXPECT_EQ(failure, "feh ended with exit code 1: feh: No loadable images specified.");
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(file, shown);
    QString stored;
    // The store is read directly too, since GetWallpaper could have the right answer from feh's
    // record alone.
    ASSERT_TRUE(ReadDesktopStore(stored, style));
    EXPECT_EQ(stored, shown);
    EXPECT_EQ(style, 6);
  }
}

TEST(FehRecord, ThePictureAndItsOptionAreReadAsTheShellWouldReadThem) {
  const struct {
    const char* record;
    bool found;
    const char* file;
    const char* option;
  } cases[] = {
      {"#!/bin/sh\nfeh --no-fehbg --bg-scale '/p/it'\"'\"'s x.jpg' \n", true, "/p/it's x.jpg",
       "--bg-scale"},
      {"#!/bin/sh\nfeh --bg-max --image-bg 'black' '/a.png' '/b.png'\n", true, "/a.png", "--bg-max"},
      {"/usr/bin/feh --bg-fill \"/q \\\"d\\\".jpg\"\n", true, "/q \"d\".jpg", "--bg-fill"},
      {"#!/bin/sh\n# feh --bg-tile '/commented.jpg'\nxsetroot -solid black\n", false, "", ""},
      {"feh --bg-tile '/unterminated.jpg\n", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    QString file, option;
    // In the first row the shell joins three quoted pieces into one word, /p/it's x.jpg. In the
    // second, 'black' belongs to --image-bg and is no picture, and the first of two files counts.
    // A commented line or an open quote gives no record, and both strings stay empty.
    EXPECT_EQ(ParseFehRecord(c.record, file, option), c.found);
    EXPECT_EQ(file, QString::fromUtf8(c.file));
    EXPECT_EQ(option, QString::fromUtf8(c.option));
  }
}

TEST_F(DesktopTools, PlasmaGetsTheScriptThroughDBus) {
  qputenv("HOARDEX_WALLPAPER_BACKEND", "kde");
  const QString path = QDir::homePath() + "/p.jpg";
  EXPECT_TRUE(SetWallpaper(path, 0));
  const QList<QStringList> calls = Calls();
  ASSERT_EQ(calls.size(), 1);
  // The whole script has to travel as a single argument, the only one evaluateScript gets.
  EXPECT_EQ(calls[0], (QStringList{"org.kde.plasmashell", "/PlasmaShell",
                                   "org.kde.PlasmaShell.evaluateScript",
                                   KdeWallpaperScript(path, 0)}));
  EXPECT_TRUE(calls[0][3].contains("var mode = 6;"));  // Plasma's "centred"
  QString file;
  int style = -1;
  GetWallpaper(file, style);  // Plasma cannot be asked; the store answers
  EXPECT_EQ(file, path);
  EXPECT_EQ(style, 0);
}

TEST_F(DesktopTools, XfceSetsEveryBackdropAndReadsTheFirstBack) {
  qputenv("HOARDEX_WALLPAPER_BACKEND", "xfce");
  const QString a = "/backdrop/screen0/monitorHDMI-1/workspace0/last-image";
  const QString b = "/backdrop/screen0/monitoreDP-1/workspace0/last-image";
  // Two monitors with a picture each, and a property that is not a picture.
  XfconfList((a + "\n" + b + "\n/backdrop/screen0/monitorHDMI-1/workspace0/color-style\n").toUtf8());
  const QString path = QDir::homePath() + "/my pictures/it's.jpg";
  const struct {
    int style;
    const char* imageStyle;
  } cases[] = {{0, "1"}, {1, "2"}, {2, "3"}, {6, "4"}, {10, "5"}};
  for (const auto& c : cases) {
    SetWallpaper(path, c.style);
    for (const QString& image : {a, b}) {
      EXPECT_EQ(XfconfValue(image), path);
      // The style lies beside the picture, so its path differs only in the last part.
      EXPECT_EQ(XfconfValue(QString(image).replace("last-image", "image-style")), c.imageStyle);
    }
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(file, path);
    EXPECT_EQ(style, c.style);
  }

  // Set from the desktop's own settings: the desktop's answer wins over the store.
  QFile other(state_ + "/" + QString(a).replace('/', '_'));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("/usr/share/backgrounds/other.png");
  other.close();
  QString file;
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, "/usr/share/backgrounds/other.png");

  SetWallpaper("", 6);
  // Clearing writes style 0 whatever style is asked for; 6 with a picture would have written 4.
  EXPECT_EQ(XfconfValue(QString(a).replace("last-image", "image-style")), "0");
  GetWallpaper(file, style);
  EXPECT_EQ(file, "");
}

}  // namespace
