// Making a picture the wallpaper: conversion, the style choice, the desktop's read-back, and
// the reinforce check.
#include "engine_fixture.h"

#include <QProcess>
#include <QUrl>

#include "platform/desktopstore.h"
#include "platform/wallpaper.h"
#include "support/standins.h"
#include "muravo/styles.h"

namespace muravo::test {
namespace {

// The table pins the rule by proportion as well as size. 2000x1000 gets 10 but 2000x900, equally
// wide, gets 6. An exact match with the screen gets 6, while 1820x1080, only 100 pixels narrower,
// gets 0.
TEST(WallpaperStyles, TheAutomaticRuleAndTheModes) {
  const QSize screen(1920, 1080);
  const struct {
    QSize picture;
    int style;
  } cases[] = {{{1920, 1080}, 6}, {{800, 600}, 0}, {{2000, 1000}, 10},
               {{2000, 900}, 6},  {{1000, 2000}, 6}, {{1820, 1080}, 0}};
  for (const auto& c : cases) EXPECT_EQ(AutomaticStyle(c.picture, screen), c.style) << c.picture.width();

  // The mode is an index into this array, in the order of the captions checked below: Center gives
  // 0, Tile 1, Stretch 2, Best Fit 6 and Fill 10. Mode 0 gives the kAutomaticStyle marker.
  const int styles[] = {kAutomaticStyle, 0, 1, 2, 6, 10};
  for (int mode = 0; mode < 6; ++mode) EXPECT_EQ(StyleForMode(mode, 99), styles[mode]);
  // A mode outside 0 to 5, on either side, gives back the second argument. 99 is none of the five
  // fixed styles, so a wrong table lookup would show.
  EXPECT_EQ(StyleForMode(6, 99), 99);
  EXPECT_EQ(StyleForMode(-1, 99), 99);
  EXPECT_EQ(WallpaperModeCaptions().join(","), "Use Automatic,Center,Tile,Stretch,Best Fit,Fill");
}

// The extension is searched for inside a longer text, so the shortened "we", "wm" and "w" count as
// matches and the longer "webpx" does not. A name without an extension needs its own exclusion,
// since an empty string is a substring of every string. "we/a" shows that a folder name is not
// taken for an extension.
TEST(WallpaperStyles, ConversionGoesByTheLowerCasedExtensionAsASubstring) {
  const struct {
    const char* name;
    bool converted;
  } cases[] = {{"a.webp", true}, {"a.WEBP", true}, {"a.wmf", true}, {"a.web", true},
               {"a.we", true},   {"a.wm", true},   {"a.w", true},   {"a", false},
               {"a.jpg", false}, {"a.bmp", false}, {"a.webpx", false}, {"we/a", false}};
  for (const auto& c : cases) EXPECT_EQ(NeedsConversion(c.name), c.converted) << c.name;
}

// Both sources have the base name x, so their converted copies compete for x.jpg. The different
// sizes, 10x10 and 12x12, tell which source a copy was made from.
TEST_F(EngineTest, AConvertedPictureAlternatesNamesAndCountsAsOurs) {
  const QString first = Picture("one/x.WEBP", QSize(10, 10), "WEBP");
  const QString second = Picture("two/x.webp", QSize(12, 12), "WEBP");
  const QString copy = root_ + "settings/Wallpapers/x.jpg";
  const QString other = root_ + "settings/Wallpapers/x (2).jpg";

  ASSERT_TRUE(engine_.ApplyWallpaper(first, QString()));
  EXPECT_EQ(Shown(), copy);
  EXPECT_EQ(QImage(copy).size(), QSize(10, 10));
  // The engine remembers the source path although the desktop holds the copy's path. The check
  // that follows must therefore recognise the copy too, or it would treat our own picture as
  // foreign.
  EXPECT_EQ(engine_.FCurrentWallpaper, first);

  // The desktop showing our copy is no foreign wallpaper.
  engine_.CheckWallpaper();
  EXPECT_TRUE(host_.questions.isEmpty());
  EXPECT_EQ(Shown(), copy);

  ASSERT_TRUE(engine_.ApplyWallpaper(second, QString()));
  EXPECT_EQ(Shown(), other);
  EXPECT_EQ(QImage(other).size(), QSize(12, 12));
  EXPECT_FALSE(QFileInfo::exists(copy));  // the stale copy is gone
  // The names go x.jpg, x (2).jpg, x.jpg: each new copy takes the name that is not on show, and
  // the copy it replaces is deleted.
  ASSERT_TRUE(engine_.ApplyWallpaper(first, QString()));
  EXPECT_EQ(Shown(), copy);
  EXPECT_FALSE(QFileInfo::exists(other));
}

// Two different failures are covered: a file whose suffix asks for conversion but whose content
// cannot be decoded, and a path with no file behind it. A good picture is applied first so that
// there is a state both failures must leave untouched.
TEST_F(EngineTest, PicturesThatCannotBeReadOrFoundAreNotApplied) {
  const QString broken = root_ + "bad.webp";
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("RIFF....WEBPnothing");
  f.close();
  const QString shown = Picture("shown.png");
  ASSERT_TRUE(engine_.ApplyWallpaper(shown, QString()));

  EXPECT_FALSE(engine_.ApplyWallpaper(broken, QString()));
  EXPECT_FALSE(engine_.ApplyWallpaper(root_ + "gone.png", QString()));
  EXPECT_EQ(host_.warnings.size(), 2);
  EXPECT_EQ(host_.warnings.value(1),
            "Unable to set (" + root_ + "gone.png) as wallpaper!\n\rMissing file!");
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(engine_.FCurrentWallpaper, shown);
}

TEST_F(EngineTest, ADesktopThatDoesNotTakeThePictureLeavesItNotOurs) {
  const QString picture = Picture("p.png");
  // The store cannot be written where a folder stands in its place.
  QDir().mkpath(platform::DesktopStoreFile());
  // The picture itself is fine here; only the store refuses it. Neither FCurrentWallpaper nor
  // FAppliedWallpaper may name a picture that the desktop did not take, or later checks would
  // compare against something never shown.
  EXPECT_FALSE(engine_.ApplyWallpaper(picture, QString()));
  EXPECT_EQ(host_.warnings.size(), 1);
  EXPECT_EQ(engine_.FCurrentWallpaper, "");
  EXPECT_EQ(engine_.FAppliedWallpaper, "");
}

TEST_F(EngineTest, TheEntrysOwnStyleComesBeforeTheForcedMode) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  // ApplyWallpaper is called directly, with no ChangeNow before it, so the test itself names the
  // collection in which the section Alpha_K1 is to be found.
  engine_.FCurrentCollection = engine_.FOptions.CollectionFile;
  const QString picture = root_ + "a/1.png";
  // Each case rewrites the entry on disk through a separate TBigIniFile, so ApplyWallpaper has to
  // work from the file's current values. The key names must keep this exact spelling.
  auto setOverride = [&](const char* on, const char* style) {
    TBigIniFile ini(engine_.FOptions.CollectionFile);
    ini.WriteString("Alpha_K1", "Muravo_Overide", on);
    ini.WriteString("Alpha_K1", "Muravo_Style", style);
    ini.UpdateFile();
  };
  // The forced mode goes through the mode table, so 5 ends as style 10 and 2 as style 1. The
  // forced mode 9 lies outside that table, and the automatic rule then gives the 8x6 picture style
  // 0.
  const struct {
    const char* overide;
    const char* entryStyle;
    int force;
    const char* entrySection;
    int style;
  } cases[] = {
      {"1", "1", 5, "Alpha_K1", 0},   // the entry says centre
      {"0", "1", 5, "Alpha_K1", 10},  // the entry does not override: forced fill
      {"1", "9", 5, "Alpha_K1", 6},   // an unknown entry style is fitted
      {"1", "1", 5, "", 10},          // not from an entry: the forced mode
      {"0", "0", 2, "Alpha_K1", 1},   // forced tile
      {"0", "0", 9, "Alpha_K1", 0},   // an unknown forced mode runs the automatic rule
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    setOverride(c.overide, c.entryStyle);
    engine_.FOptions.ForceType = c.force;
    ASSERT_TRUE(engine_.ApplyWallpaper(picture, c.entrySection));
    int style = -1;
    Shown(&style);
    EXPECT_EQ(style, c.style);
  }
  // A change takes the entry's style from the same reading of the file as its pick.
  platform::SetWallpaper(QString(), 6);
  setOverride("1", "1");
  // Entry style 1 would give 0 and forced mode 5 would give 10, so the style read back tells which
  // of the two won.
  engine_.FOptions.ForceType = 5;
  engine_.ChangeNow();
  int style = -1;
  // The last table case had already left this same picture with style 0. The desktop is emptied
  // and set to style 6 before the change, so both values read here must come from ChangeNow.
  EXPECT_EQ(Shown(&style), picture);
  EXPECT_EQ(style, 0);
}

// Mode 0 accepts the foreign picture, mode 1 asks and puts ours back only on answer 6, mode 2 puts
// ours back without asking, and mode 3 leaves the foreign one in place.
TEST_F(EngineTest, TheReinforceCheckDealsWithEachForeignWallpaperOnce) {
  const QString ours = Picture("ours.png");
  const struct {
    int mode;
    int answer;
    bool putBack;
  } cases[] = {{0, 7, false}, {1, 7, false}, {1, 6, true}, {2, 7, true}, {3, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.answer);
    // Every round uses the same theirs.png. Without forgetting it here, the check would take it as
    // already dealt with from the second round on.
    engine_.FLastExternalWallpaper.clear();
    ASSERT_TRUE(engine_.ApplyWallpaper(ours, QString()));
    engine_.FOptions.DiffMode = c.mode;
    host_.answer = c.answer;
    host_.questions.clear();
    engine_.FLastImage = "last";
    platform::WriteDesktopStore(root_ + "theirs.png", 6);

    engine_.CheckWallpaper();
    EXPECT_EQ(host_.questions.size(), c.mode == 1 ? 1 : 0);
    EXPECT_EQ(Shown(), c.putBack ? ours : root_ + "theirs.png");
    // Putting our picture back also clears the last image; otherwise the marker set above
    // survives.
    EXPECT_EQ(engine_.FLastImage, c.putBack ? "" : "last");
    if (c.mode == 0 || (c.mode == 1 && !c.putBack)) {
      EXPECT_EQ(engine_.FCurrentWallpaper, root_ + "theirs.png");
    }

    // The same foreign wallpaper again is left alone.
    platform::WriteDesktopStore(root_ + "theirs.png", 6);
    // This holds even in the rounds that put ours back the first time: a second appearance of the
    // same picture is neither replaced nor asked about again.
    engine_.CheckWallpaper();
    EXPECT_EQ(Shown(), root_ + "theirs.png");
    EXPECT_LE(host_.questions.size(), 1);
  }

  // Off, or an empty desktop: nothing is checked.
  ASSERT_TRUE(engine_.ApplyWallpaper(ours, QString()));
  engine_.FOptions.DiffMode = 2;
  // The first pass has the check on with an empty desktop, the second has it off with third.png.
  // That picture has not been seen before and mode 2 would replace it, so only the switch can
  // explain why it stays.
  for (const QString& shown : {QString(), root_ + "third.png"}) {
    engine_.FOptions.Reinforce = shown.isEmpty();
    platform::WriteDesktopStore(shown, 6);
    engine_.CheckWallpaper();
    EXPECT_EQ(Shown(), shown);
  }
}

// Putting ours back resets the position to no image and index -1 in both rounds. The section is
// dropped only when sections are random; a fixed one must stay "Beta", because it is the user's
// choice.
TEST_F(EngineTest, ChangingBackKeepsTheFixedSectionChosenInTheSettings) {
  const QString ours = Picture("ours.png");
  engine_.FOptions.DiffMode = 2;
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random);
    engine_.FOptions.RandomSection = random;
    engine_.FLastExternalWallpaper.clear();
    ASSERT_TRUE(engine_.ApplyWallpaper(ours, QString()));
    engine_.FLastSection = "Beta";
    engine_.FLastImage = "last";
    engine_.FLastIndex = 2;
    platform::WriteDesktopStore(root_ + "theirs.png", 6);
    engine_.CheckWallpaper();
    EXPECT_EQ(Shown(), ours);
    EXPECT_EQ(engine_.FLastSection, random ? "" : "Beta");
    EXPECT_EQ(engine_.FLastImage, "");
    EXPECT_EQ(engine_.FLastIndex, -1);
  }
}

TEST_F(EngineTest, BalloonsFollowTheirSettingWarningsDoNot) {
  // No pictures are created by this call and only a/2.png is added afterwards, so the entry for
  // a/1.png points at a missing file and causes the single warning.
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png"}}}, false);
  Picture("a/2.png");
  engine_.FOptions.Notifiers = false;
  engine_.ChangeNow();
  engine_.ChangeNow();
  EXPECT_EQ(Shown(), root_ + "a/2.png");
  EXPECT_TRUE(host_.balloons.isEmpty());
  EXPECT_EQ(host_.warnings.size(), 1);
}

// The GNOME desktop through its settings program, with a key-file settings store.
class GnomeEngineTest : public EngineTest {
 protected:
  // The engine is a member and already exists when SetUp runs, so the backend has to be picked
  // from the environment at use, not at construction. The gsettings child process inherits the
  // same variables and so works on the same store.
  void SetUp() override {
    EngineTest::SetUp();
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("HOARDEX_WALLPAPER_BACKEND", "gnome");
  }
  // Environment variables belong to the whole process and would carry over into later tests.
  // GoogleTest runs TearDown even after a failed ASSERT in the test body.
  void TearDown() override {
    qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
    qunsetenv("GSETTINGS_BACKEND");
  }
  // The output keeps the single quotes that gsettings prints around strings, so expected values
  // must contain them; trimming removes only the line end.
  QString Gsettings(const QStringList& args) {
    QProcess p;
    p.start("gsettings", args);
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
};

TEST_F(GnomeEngineTest, TheDesktopShowsOurPictureAndGetsItBackFromAnotherProgram) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  engine_.FOptions.ForceType = 5;
  engine_.ChangeNow();
  EXPECT_EQ(Gsettings({"get", "org.gnome.desktop.background", "picture-options"}), "'zoom'");
  EXPECT_EQ(Gsettings({"get", "org.gnome.desktop.background", "picture-uri"}),
            "'" + QUrl::fromLocalFile(root_ + "a/1.png").toString(QUrl::FullyEncoded) + "'");
  EXPECT_EQ(engine_.FCurrentWallpaper, root_ + "a/1.png");

  // This changes the setting behind the engine's back. The host answers 7, so the picture can
  // return only if the default options restore it without asking for consent. Style 10 must come
  // back with it.
  Gsettings({"set", "org.gnome.desktop.background", "picture-uri", "'file:///elsewhere/b.png'"});
  engine_.CheckWallpaper();
  QString file;
  int style = -1;
  GetDesktopWallpaper(file, style);
  EXPECT_EQ(file, root_ + "a/1.png");
  EXPECT_EQ(style, 10);
}

// The feh desktop through a stand-in that keeps feh's record of the picture it painted.
class FehEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  }
  void TearDown() override { qputenv("HOARDEX_WALLPAPER_BACKEND", "none"); }
  // Asks the active backend what is on show, whereas Shown reads the desktop store; the tests
  // below compare both.
  QString Desktop() {
    QString file;
    int style = -1;
    GetDesktopWallpaper(file, style);
    return file;
  }
  testsupport::FehStandIn feh_;
};

TEST_F(FehEngineTest, AFailedChangeIsReportedSavesNothingAndIsTriedAgain) {
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png"}}});
  testsupport::FehStandIn::Fail(true);
  engine_.ChangeNow();
  EXPECT_EQ(host_.warnings, QStringList({"Unable to set (" + root_ +
                                         "a/1.png) as wallpaper!\n\rfeh ended with exit code 1: "
                                         "feh: No loadable images specified."}));
  EXPECT_TRUE(host_.balloons.isEmpty());
  // The failed picture must not become the last one. The next change then picks a/1.png again
  // instead of moving on to a/2.png.
  EXPECT_EQ(engine_.FLastImage, "");
  EXPECT_EQ(engine_.FCurrentWallpaper, "");
  // "<missing>" is the fixture's default for an absent key, so this shows that the key was not
  // written at all, not even as empty.
  EXPECT_EQ(Setting("LastImage"), "<missing>");
  EXPECT_EQ(Desktop(), "");

  testsupport::FehStandIn::Fail(false);
  engine_.ChangeNow();
  EXPECT_EQ(Desktop(), root_ + "a/1.png");
  EXPECT_EQ(Setting("LastImage"), root_ + "a/1.png");
  EXPECT_EQ(host_.balloons, QStringList({"Muravo|" + root_ + "a/1.png\n\rSet as wallpaper."}));
}

TEST_F(FehEngineTest, AnotherProgramsPictureIsNoticedAndClearingShowsNone) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  engine_.ChangeNow();
  ASSERT_EQ(Desktop(), root_ + "a/1.png");
  QProcess other;
  // Runs feh directly, so the engine learns of the new picture only by reading the desktop in
  // CheckWallpaper.
  other.start("feh", {"--bg-scale", Picture("other.png")});
  ASSERT_TRUE(other.waitForFinished(10000));
  ASSERT_EQ(Desktop(), root_ + "other.png");
  engine_.CheckWallpaper();
  EXPECT_EQ(Desktop(), root_ + "a/1.png");

  EXPECT_TRUE(engine_.ClearWallpaper());
  EXPECT_EQ(Desktop(), "");
  EXPECT_EQ(Shown(), "");
  engine_.CheckWallpaper();  // nothing shown is nobody's picture
  EXPECT_EQ(Desktop(), "");

  // A desktop that cannot clear says so and keeps what it shows.
  engine_.ChangeNow();
  ASSERT_EQ(Desktop(), root_ + "a/1.png");
  testsupport::FehStandIn::Fail(true);
  EXPECT_FALSE(engine_.ClearWallpaper());
  // The whole list is compared, so this also shows that none of the earlier changes, checks or the
  // successful clearing gave a warning.
  EXPECT_EQ(host_.warnings, QStringList({"Unable to clear the wallpaper!\n\rfeh ended with exit code 1: "
                                         "feh: No loadable images specified."}));
  EXPECT_EQ(Desktop(), root_ + "a/1.png");
  EXPECT_EQ(Shown(), root_ + "a/1.png");
}

}  // namespace
}  // namespace muravo::test
