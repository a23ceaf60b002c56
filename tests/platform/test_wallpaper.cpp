// The wallpaper through the GNOME settings (keyfile backend, so no desktop is needed), the
// choice of desktop, and the Plasma script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/runprogram.h"
#include "platform/wallpaper.h"
#include "platform/wallpaperbackends.h"

using namespace platform;

namespace {

QString Gsettings(const QString& verb, const QString& key, const QString& value = QString()) {
  QStringList args{verb, "org.gnome.desktop.background", key};
  if (!value.isEmpty()) args << value;
  QByteArray out;
  EXPECT_TRUE(RunProgram("gsettings", args, &out)) << key.toStdString();
  return QString::fromUtf8(out).trimmed();
}

class GnomeWallpaper : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("HOARDEX_WALLPAPER_BACKEND", "gnome");
    ASSERT_TRUE(ProgramAvailable("gsettings"));
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override {
    qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
    qunsetenv("GSETTINGS_BACKEND");
  }
  QString MakeFile(const QString& relative) {
    const QString path = dir_.path() + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(GnomeWallpaper, FileNamesSurviveTheRoundTrip) {
  // gsettings prints a string holding an apostrophe in double quotes.
  const struct {
    const char* name;
    const char* printedTail;
  } cases[] = {
      {"my pics #1/a b#c.jpg", "/my%20pics%20%231/a%20b%23c.jpg'"},
      {"it's.jpg", "/it's.jpg\""},
      {"back\\slash \"q\".png", "/back%5Cslash%20%22q%22.png'"},
      {"\u00fcn\u00ef.jpg", "/%C3%BCn%C3%AF.jpg'"},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(c.name);
    const QString path = MakeFile(name);
    EXPECT_TRUE(SetWallpaper(path, 10));
    const QString printed = Gsettings("get", "picture-uri");
    EXPECT_TRUE(printed.endsWith(QString::fromUtf8(c.printedTail))) << printed.toStdString();
    EXPECT_TRUE(printed.mid(1).startsWith("file://" + dir_.path() + "/"));
    EXPECT_EQ(Gsettings("get", "picture-uri-dark"), printed);
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(file, path);
    EXPECT_EQ(style, 10);
  }
}

TEST_F(GnomeWallpaper, EachStyleMapsToTheDesktopsOption) {
  const struct {
    int code;
    const char* option;
    int readBack;
  } cases[] = {{0, "'centered'", 0}, {1, "'wallpaper'", 1}, {2, "'stretched'", 2},
               {6, "'scaled'", 6},   {10, "'zoom'", 10},    {22, "'scaled'", 6}};
  const QString path = MakeFile("p.jpg");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetWallpaper(path, c.code);
    EXPECT_EQ(Gsettings("get", "picture-options"), c.option);
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(style, c.readBack);
  }
}

TEST_F(GnomeWallpaper, AWallpaperSetElsewhereIsReadFromTheDesktop) {
  SetWallpaper(MakeFile("mine.jpg"), 6);
  Gsettings("set", "picture-uri", "'file:///elsewhere/their%20picture.png'");
  Gsettings("set", "picture-options", "'centered'");
  QString file;
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, "/elsewhere/their picture.png");
  EXPECT_EQ(style, 0);
}

TEST_F(GnomeWallpaper, AnEmptyNameClearsThePicture) {
  SetWallpaper(MakeFile("p.jpg"), 2);
  SetWallpaper(QString(), 6);
  EXPECT_EQ(Gsettings("get", "picture-options"), "'none'");
  EXPECT_EQ(Gsettings("get", "picture-uri"), "''");
  QString file = "x";
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, "");
}

TEST(WallpaperBackend, ChosenFromTheOverrideElseTheDesktop) {
  const struct {
    const char* forced;
    const char* desktop;
    WallpaperBackend expected;
  } cases[] = {
      {"", "GNOME", WallpaperBackend::Gnome},     {"", "ubuntu:GNOME", WallpaperBackend::Gnome},
      {"", "X-Cinnamon", WallpaperBackend::Gnome}, {"", "MATE", WallpaperBackend::Gnome},
      {"", "KDE", WallpaperBackend::Kde},         {"", "XFCE", WallpaperBackend::Xfce},
      {"", "i3", WallpaperBackend::None},         {"", "", WallpaperBackend::None},
      {"none", "KDE", WallpaperBackend::None},    {"KDE", "GNOME", WallpaperBackend::Kde},
      {"feh", "GNOME", WallpaperBackend::Feh},    {"xfce", "", WallpaperBackend::Xfce},
      {"bogus", "GNOME", WallpaperBackend::None},
  };
  qunsetenv("DISPLAY");  // no X11 fallback to feh
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.forced) + "/" + c.desktop);
    qputenv("HOARDEX_WALLPAPER_BACKEND", c.forced);
    qputenv("XDG_CURRENT_DESKTOP", c.desktop);
    EXPECT_EQ(ChosenWallpaperBackend(), c.expected);
  }
  qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
}

TEST(WallpaperBackend, PlasmaScriptKeepsTheFileNameInsideItsString) {
  const QString script = KdeWallpaperScript("/tmp/x\"); evil(\"'\\.jpg", 10);
  EXPECT_FALSE(script.contains("evil("));
  EXPECT_FALSE(script.contains('\''));
  EXPECT_EQ(script.count('"'), KdeWallpaperScript("/tmp/plain.jpg", 10).count('"'));
  EXPECT_TRUE(script.contains("var mode = 2;"));  // fill is Plasma's "preserve aspect crop"
  EXPECT_TRUE(script.contains("var image = \"file:///tmp/x%22")) << script.toStdString();
}

}  // namespace
