// What the programs ask of the system: shell folders, user, machine, temp folder, drives and
// the desktop wallpaper values.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include "platform/errors.h"
#include "shared/sysutils.h"

namespace {

// Returns the raw bytes, so that order and CR LF ends are compared too. EXPECT is used because
// ASSERT cannot stand in a function that returns a value.
QByteArray StoreBytes() {
  QFile f(QDir::homePath() + "/.config/Hoardex/desktop.ini");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

TEST(ShellFolders, KnownNamesAndTheHomeFallback) {
  const QString home = QDir::homePath();
  // Names ignore case, and an unknown or empty name falls back to the home folder. The AppData
  // rows need XDG_CONFIG_HOME not to point elsewhere, so it is changed only after this loop.
  const struct {
    const char* name;
    QString folder;
  } cases[] = {
      {"AppData", home + "/.config/"},
      {"appdata", home + "/.config/"},
      {"Personal", home + "/Documents/"},
      {"My Pictures", home + "/Pictures/"},
      {"No Such Folder", home + "/"},
      {"", home + "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetShellFolder(c.name), c.folder) << c.name;

  // The value already ends in a slash; the result must not gain a second one.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/elsewhere/"));
  EXPECT_EQ(GetShellFolder("AppData"), home + "/elsewhere/");
  qputenv("XDG_CONFIG_HOME", "relative/config");  // invalid, so the default applies
  EXPECT_EQ(GetShellFolder("AppData"), home + "/.config/");
}

TEST(SystemNames, UserMachineAndTempFolder) {
  // One byte less than the buffer is offered, so the zeroed last byte ends the text even if the
  // name is cut.
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  // A name over 15 characters gives an empty result, not a shortened one.
  EXPECT_EQ(GetMachineName(), strlen(host) <= 15 ? QString(host) : QString());
  const QString user = GetLoginName();
  EXPECT_FALSE(user.isEmpty());
  EXPECT_LE(user.size(), 20);

  qputenv("TMPDIR", QFile::encodeName(QDir::homePath()));
  EXPECT_EQ(GetTempFolder(), QDir::homePath() + "/");
  // Two folders of 130 characters, because one name is usually limited to 255 bytes; they add 262
  // characters to the home path.
  const QString deep = QDir::homePath() + "/" + QString(130, 'd') + "/" + QString(130, 'd');
  ASSERT_TRUE(QDir().mkpath(deep));
  qputenv("TMPDIR", QFile::encodeName(deep));
  EXPECT_EQ(GetTempFolder(), "");  // longer than callers can hold
  qunsetenv("TMPDIR");
}

TEST(Drives, ListDrivesAppendsToTheList) {
  QStringList list{"kept"};
  ListDrives(list);
  ASSERT_GE(list.size(), 2);
  EXPECT_EQ(list[0], "kept");
  // The root is listed on each machine, but its drive type depends on the disk under it.
  EXPECT_TRUE(list.contains("/ - Fixed Drive") || list.contains("/ - Network Drive") ||
              list.contains("/ - Floppy Drive"))
      << list.join(", ").toStdString();
}

TEST(DesktopWallpaper, WritesTheThreeValuesInOrder) {
  // Style 1 also sets TileWallpaper to 1; style 6 below leaves it 0. The second call replaces the
  // first one's values rather than adding to them.
  SetDesktopWallpaper("/pictures/a b.jpg", 1);
  EXPECT_EQ(StoreBytes(),
            "[Control Panel\\Desktop]\r\nTileWallpaper=1\r\nWallpaperStyle=1\r\n"
            "Wallpaper=/pictures/a b.jpg\r\n");
  SetDesktopWallpaper("", 6);
  EXPECT_EQ(StoreBytes(),
            "[Control Panel\\Desktop]\r\nTileWallpaper=0\r\nWallpaperStyle=6\r\nWallpaper=\r\n");
  SetDesktopWallpaper("/odd\r\n[Injected]\nname.jpg", 10);  // a line break cannot add lines
  // One header and three values make four line ends; the two line feeds in the name would make
  // six.
  EXPECT_EQ(StoreBytes().count('\n'), 4);
}

TEST(DesktopWallpaper, AStoreThatCannotBeWrittenRaises) {
  // A file where the settings folder belongs.
  QFile blocker(QDir::homePath() + "/.config/Hoardex");
  // Opening fails if a folder of this name exists, so the test needs a home folder without the
  // store that the previous test writes.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_THROW(SetDesktopWallpaper("/p.jpg", 6), EInOutError);
}

}  // namespace
