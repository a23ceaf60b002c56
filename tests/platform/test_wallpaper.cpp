// The wallpaper through the GSettings desktops (keyfile backend, so no desktop is needed), the
// choice of desktop, and the Plasma script. GNOME's schema is installed; MATE's and Cinnamon's
// are not, so stand-ins with their schema ids, keys and style values are compiled for the test.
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

// Sets and reads the wallpaper through the real gsettings program, once for each desktop in
// kDesktops, then checks the choice of backend and the Plasma script without a desktop. The
// fixture compiles the schemas into a temporary folder and leads gsettings there through
// environment variables. These belong to the whole process, so TearDown has to put them back for
// the tests that follow. Most checks ask gsettings directly as well as GetWallpaper, so that a
// mistake made alike in writing and reading still shows.
const char kStandInSchemas[] = R"(<schemalist>
  <enum id="test.BackgroundStyle">
    <value nick="none" value="0"/><value nick="wallpaper" value="1"/>
    <value nick="centered" value="2"/><value nick="scaled" value="3"/>
    <value nick="stretched" value="4"/><value nick="zoom" value="5"/>
    <value nick="spanned" value="6"/>
  </enum>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-filename" type="s"><default>''</default></key>
    <key name="picture-options" enum="test.BackgroundStyle"><default>'zoom'</default></key>
  </schema>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-options" enum="test.BackgroundStyle"><default>'zoom'</default></key>
  </schema>
</schemalist>
)";

// One row is the parameter of a whole run of the suite: the backend to force, and where and in
// what form its file name is kept.
struct Desktop {
  const char* backend;  // HOARDEX_WALLPAPER_BACKEND
  const char* schema;
  const char* fileKey;
  bool uri;
};

const Desktop kDesktops[] = {
    {"gnome", "org.gnome.desktop.background", "picture-uri", true},
    {"mate", "org.mate.background", "picture-filename", false},
    {"cinnamon", "org.cinnamon.desktop.background", "picture-uri", true},
};

class GSettingsWallpaper : public ::testing::TestWithParam<Desktop> {
 protected:
  // A failed ASSERT here skips the test's body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(ProgramAvailable("gsettings"));
    ASSERT_TRUE(dir_.isValid());
    const QString schemas = dir_.path() + "/schemas";
    QDir().mkpath(schemas);
    QFile xml(schemas + "/standins.gschema.xml");
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(kStandInSchemas);
    // Closed before the compiler starts, so that the buffered text has reached the disk.
    xml.close();
    ASSERT_TRUE(RunProgram("glib-compile-schemas", {schemas}));
    // The gsettings processes inherit this. The folder is searched besides the installed schemas,
    // so GNOME's own is still found.
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
    // Each gsettings call is a new process, so values must be kept in a file; the memory backend
    // would forget them between calls.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("HOARDEX_WALLPAPER_BACKEND", GetParam().backend);
  }
  void TearDown() override {
    // Set to "none" and not unset, so that a later test cannot reach the backend of a real
    // desktop.
    qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
    qunsetenv("GSETTINGS_BACKEND");
    qunsetenv("GSETTINGS_SCHEMA_DIR");
  }
  // The answer keeps the quotes gsettings prints, as in 'zoom'. An empty value means that none is
  // passed, so an empty string would have to be given as two apostrophes.
  QString Gsettings(const QString& verb, const QString& key, const QString& value = QString()) {
    QStringList args{verb, GetParam().schema, key};
    if (!value.isEmpty()) args << value;
    QByteArray out;
    EXPECT_TRUE(RunProgram("gsettings", args, &out)) << key.toStdString();
    return QString::fromUtf8(out).trimmed();
  }
  QString FileKey() { return Gsettings("get", GetParam().fileKey); }
  // An empty file is enough, since the settings hold only its name.
  QString MakeFile(const QString& relative) {
    const QString path = dir_.path() + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
  QTemporaryDir dir_;
};

TEST_P(GSettingsWallpaper, FileNamesSurviveTheRoundTrip) {
  // gsettings prints a string holding an apostrophe in double quotes.
  const struct {
    const char* name;
    // The expected end of the printed value, closing quote included. A backslash is %5C in an
    // address, but in a bare path gsettings prints it doubled.
    const char* uriTail;
    const char* pathTail;
  } cases[] = {
      {"my pics #1/a b#c.jpg", "/my%20pics%20%231/a%20b%23c.jpg'", "/my pics #1/a b#c.jpg'"},
      {"it's.jpg", "/it's.jpg\"", "/it's.jpg\""},
      {"back\\slash \"q\".png", "/back%5Cslash%20%22q%22.png'", "/back\\\\slash \"q\".png'"},
      {"\u00fcn\u00ef.jpg", "/%C3%BCn%C3%AF.jpg'", "/\u00fcn\u00ef.jpg'"},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(c.name);
    const QString path = MakeFile(name);
    EXPECT_TRUE(SetWallpaper(path, 10));
    const QString printed = FileKey();
    const QString tail = QString::fromUtf8(GetParam().uri ? c.uriTail : c.pathTail);
    EXPECT_TRUE(printed.endsWith(tail)) << printed.toStdString();
    // Skips the opening quote, which can be of either kind.
    EXPECT_TRUE(printed.mid(1).startsWith((GetParam().uri ? "file://" : "") + dir_.path() + "/"));
    if (QLatin1String(GetParam().backend) == "gnome") {
      // GNOME has a key of its own for the dark style, which has to follow or a dark desktop would
      // go on showing the old picture.
      EXPECT_EQ(Gsettings("get", "picture-uri-dark"), printed);
    }
    QString file;
    // No style code in these tests is -1, so a GetWallpaper that leaves it untouched is noticed.
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(file, path);
    EXPECT_EQ(style, 10);
  }
}

TEST_P(GSettingsWallpaper, EachStyleMapsToTheDesktopsOption) {
  const struct {
    int code;
    const char* option;
    // Differs from the code where two codes share an option: 22 is written as 'scaled', which
    // reads back as 6.
    int readBack;
  } cases[] = {{0, "'centered'", 0}, {1, "'wallpaper'", 1}, {2, "'stretched'", 2},
               {6, "'scaled'", 6},   {10, "'zoom'", 10},    {22, "'scaled'", 6}};
  const QString path = MakeFile("p.jpg");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_TRUE(SetWallpaper(path, c.code));
    EXPECT_EQ(Gsettings("get", "picture-options"), c.option);
    QString file;
    int style = -1;
    GetWallpaper(file, style);
    EXPECT_EQ(style, c.readBack);
  }
}

TEST_P(GSettingsWallpaper, AWallpaperSetElsewhereIsReadFromTheDesktop) {
  SetWallpaper(MakeFile("mine.jpg"), 6);
  // Goes past SetWallpaper, as the desktop's own settings would, so the picture last set through
  // it is no longer the one in the desktop's keys. The inner apostrophes are part of the value's
  // syntax.
  Gsettings("set", GetParam().fileKey,
            GetParam().uri ? "'file:///elsewhere/their%20picture.png'" : "'/elsewhere/their picture.png'");
  Gsettings("set", "picture-options", "'centered'");
  QString file;
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, "/elsewhere/their picture.png");
  EXPECT_EQ(style, 0);
}

TEST_P(GSettingsWallpaper, AnEmptyNameClearsThePicture) {
  SetWallpaper(MakeFile("p.jpg"), 2);
  // The empty name outweighs the style: 6 alone would give 'scaled'.
  EXPECT_TRUE(SetWallpaper(QString(), 6));
  EXPECT_EQ(Gsettings("get", "picture-options"), "'none'");
  EXPECT_EQ(FileKey(), "''");
  QString file = "x";
  int style = -1;
  GetWallpaper(file, style);
  EXPECT_EQ(file, "");
}

TEST_P(GSettingsWallpaper, ADesktopWithoutTheSchemaRefusesAndTheStoreKeepsItsPicture) {
  const QString kept = MakeFile("kept.jpg");
  ASSERT_TRUE(SetWallpaper(kept, 6));
  // Only after the first picture is set, which still needs the schemas. XDG_DATA_DIRS has to
  // change too, or GNOME's installed schema would be found there.
  qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(dir_.path() + "/none"));
  qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.path() + "/none"));
  QString failure;
  const bool shown = SetWallpaper(MakeFile("new.jpg"), 6, &failure);
  EXPECT_FALSE(shown);
  // Only the start is compared, because the rest is gsettings' own message.
  EXPECT_TRUE(failure.startsWith("gsettings ended with exit code 1: ")) << failure.toStdString();
  QString file;
  int style = -1;
  GetWallpaper(file, style);  // the desktop cannot be asked either: the store answers
  // TearDown does not reset this one, so nothing that can leave the test early may come between
  // setting and clearing it.
  qunsetenv("XDG_DATA_DIRS");
  EXPECT_EQ(file, kept);
}

// Names each run after its backend, as in FileNamesSurviveTheRoundTrip/gnome; such names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Desktops, GSettingsWallpaper, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.backend); });

TEST(WallpaperBackend, ChosenFromTheOverrideElseTheDesktop) {
  const struct {
    const char* forced;
    const char* desktop;
    WallpaperBackend expected;
  } cases[] = {
      {"", "GNOME", WallpaperBackend::Gnome},        {"", "ubuntu:GNOME", WallpaperBackend::Gnome},
      {"", "X-Cinnamon", WallpaperBackend::Cinnamon}, {"", "MATE", WallpaperBackend::Mate},
      {"", "KDE", WallpaperBackend::Kde},            {"", "XFCE", WallpaperBackend::Xfce},
      {"", "i3", WallpaperBackend::None},            {"", "", WallpaperBackend::None},
      {"none", "KDE", WallpaperBackend::None},       {"KDE", "GNOME", WallpaperBackend::Kde},
      {"feh", "GNOME", WallpaperBackend::Feh},       {"xfce", "", WallpaperBackend::Xfce},
      {"mate", "GNOME", WallpaperBackend::Mate},     {"Cinnamon", "", WallpaperBackend::Cinnamon},
      {"bogus", "GNOME", WallpaperBackend::None},
  };
  qunsetenv("DISPLAY");  // no X11 fallback to feh
  // A filled override wins in any case of letters: "KDE" under GNOME gives Kde. An unknown one
  // gives None and does not fall back to the desktop. The desktop variable may be a list, as in
  // "ubuntu:GNOME".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.forced) + "/" + c.desktop);
    qputenv("HOARDEX_WALLPAPER_BACKEND", c.forced);
    qputenv("XDG_CURRENT_DESKTOP", c.desktop);
    EXPECT_EQ(ChosenWallpaperBackend(), c.expected);
  }
  qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
}

TEST(WallpaperBackend, PlasmaScriptKeepsTheFileNameInsideItsString) {
  // Put in as it is, this name would end the string in the script and go on as code.
  const QString script = KdeWallpaperScript("/tmp/x\"); evil(\"'\\.jpg", 10);
  // Brackets and apostrophes are allowed in an address, so ordinary URL encoding would leave them;
  // here they have to be encoded too.
  EXPECT_FALSE(script.contains("evil("));
  EXPECT_FALSE(script.contains('\''));
  // As many quotes as with a plain name means that none came from the file name.
  EXPECT_EQ(script.count('"'), KdeWallpaperScript("/tmp/plain.jpg", 10).count('"'));
  EXPECT_TRUE(script.contains("var mode = 2;"));  // fill is Plasma's "preserve aspect crop"
  EXPECT_TRUE(script.contains("var image = \"file:///tmp/x%22")) << script.toStdString();
}

}  // namespace
