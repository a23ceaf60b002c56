// Picking the next picture: sections and bookmarks, at random and in order, and the cases
// where there is nothing new to show.
#include "engine_fixture.h"

#include <QSet>

#include <limits>

#include "support/files.h"
#include "muravo/settings.h"

namespace muravo::test {
namespace {

// Drives the engine that picks and applies the next picture, with a host that records warnings,
// balloons and tray pictures. A test writes a collection, sets options or the walk position
// (FLastSection, FLastIndex, FLastImage) on the engine, asks for changes, then compares the
// desktop store, the settings file or the host's records. That position lives on between calls, so
// the order of steps inside a test matters. The two sections below hold three and two pictures,
// enough to tell a step within a section from a step to the next.
const QList<SectionFiles> kTwoSections = {
    {"Alpha", {"a/1.png", "a/2.png", "a/3.png"}},
    {"Beta", {"b/1.png", "b/2.png"}},
};

TEST_F(EngineTest, AFixedSectionInOrderWalksOnThroughTheCollectionAndWraps) {
  WriteCollection(kTwoSections);
  // Alpha gives three pictures and Beta two, so the sixth change is the first to wrap.
  EXPECT_EQ(Changes(6), QStringList({"a/1.png", "a/2.png", "a/3.png", "b/1.png", "b/2.png",
                                     "a/1.png"}));
  EXPECT_EQ(Shown(), root_ + "a/1.png");
  EXPECT_EQ(engine_.FCurrentWallpaper, root_ + "a/1.png");
  EXPECT_EQ(host_.balloons.last(), "Muravo|" + root_ + "a/1.png\n\rSet as wallpaper.");
  EXPECT_TRUE(host_.warnings.isEmpty());
  EXPECT_EQ(host_.pictures.last(), TTrayPicture::Standard);
}

TEST_F(EngineTest, ARestartContinuesTheWalkAfterTheSavedIndex) {
  WriteCollection(kTwoSections);
  Changes(2);
  EXPECT_EQ(Setting("LastIDX"), "1");
  EXPECT_EQ(Setting("LastSection"), "Alpha");
  EXPECT_EQ(Setting("LastImage"), root_ + "a/2.png");

  RecordingHost host;
  // A second engine plays the restarted program. The options are copied over but the walk position
  // is not, so reaching a/3.png depends on what ReadMuravoSettings finds in the file.
  TChangeEngine restarted(host);
  restarted.FOptions = engine_.FOptions;
  TBigIniFile ini(engine_.FOptions.SettingsFile);
  ReadMuravoSettings(ini, restarted, WalkKeys());
  restarted.ChangeNow();
  EXPECT_EQ(restarted.FLastImage, root_ + "a/3.png");
}

TEST_F(EngineTest, ASavedIndexBeforeTheStartWalksFromTheFirstPicture) {
  // "LastIDX" is text in the settings file; -1 is the only value the program writes below 0.
  WriteCollection(kTwoSections);
  // One step on from these values is still below index 0: -2 gives -1 and -7 gives -6. Such a sum
  // is no valid index, so the walk has to start at b/1.png instead.
  for (const int saved : {-2, -7, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(saved);
    engine_.FLastSection = "Beta";
    engine_.FLastImage.clear();
    engine_.FLastIndex = saved;
    EXPECT_EQ(Changes(2), QStringList({"b/1.png", "b/2.png"}));
    EXPECT_TRUE(host_.warnings.isEmpty());
  }
  // And one past every section's end moves on to the next section.
  engine_.FLastSection = "Beta";
  // Adding 1 to the largest int would overflow. The expected result is the step past Beta, the
  // last section, which wraps to Alpha.
  engine_.FLastIndex = std::numeric_limits<int>::max();
  EXPECT_EQ(Changes(2), QStringList({"a/1.png", "a/2.png"}));
  EXPECT_TRUE(host_.warnings.isEmpty());
}

TEST_F(EngineTest, RandomSectionsNeverRepeatASectionAndOneSectionIsAlwaysUsed) {
  engine_.FOptions.RandomSection = true;
  engine_.FOptions.RandomImage = true;
  WriteCollection(kTwoSections);
  QString previous;
  for (int i = 0; i < 30; ++i) {
    engine_.ChangeNow();
    EXPECT_NE(engine_.FLastSection, previous) << i;
    previous = engine_.FLastSection;
  }
  // An empty section drawn right after the section it hands over to still brings another one.
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png"}}, {"Empty", {}}, {"Beta", {"b/1.png", "b/2.png"}}});
  // Beta is put back as the last section before each change. Empty hands over to Beta, which was
  // just used, so Alpha is the one right answer whichever section is drawn; thirty rounds give the
  // draw many chances to hit Empty.
  for (int i = 0; i < 30; ++i) {
    engine_.FLastSection = "Beta";
    engine_.FLastIndex = 1;
    engine_.FLastImage = root_ + "b/2.png";
    engine_.ChangeNow();
    EXPECT_EQ(engine_.FLastSection, "Alpha") << i;
  }
  // With one section that has pictures, the rule against repeating a section has to give way, or
  // nothing could be shown.
  WriteCollection({{"Only", {"o/1.png", "o/2.png"}}, {"Empty", {}}});
  for (int i = 0; i < 5; ++i) {
    engine_.ChangeNow();
    EXPECT_EQ(engine_.FLastSection, "Only");
  }
}

// A newly drawn section starts at its first picture, so the index from the section before is not
// carried over. Two sections therefore alternate between a/1.png and b/1.png.
TEST_F(EngineTest, RandomSectionsInOrderShowTheFirstPictureOfANewSectionEachTime) {
  engine_.FOptions.RandomSection = true;
  WriteCollection(kTwoSections);
  const QStringList shown = Changes(6);
  for (int i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i].endsWith("/1.png")) << shown[i].toStdString();
    if (i > 0) {
      EXPECT_NE(shown[i], shown[i - 1]);
    }
  }
}

TEST_F(EngineTest, RandomPicturesReachEveryEntryOfAFixedSection) {
  engine_.FOptions.RandomImage = true;
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png", "a/3.png"}}});
  const QStringList shown = Changes(40);
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()),
            QSet<QString>({"a/1.png", "a/2.png", "a/3.png"}));
  for (int i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(EngineTest, AFixedSectionMissingFromTheCollectionStartsAtTheFirstSection) {
  WriteCollection(kTwoSections);
  engine_.FLastSection = "Gone";
  // If this index were kept for Alpha, the next step would be index 2, a/3.png; the expected
  // a/1.png shows that it is dropped along with the unknown section.
  engine_.FLastIndex = 1;
  EXPECT_EQ(Changes(1), QStringList({"a/1.png"}));
}

TEST_F(EngineTest, EmptySectionsHandOverToTheNextOneAndNoEntriesAtAllWarn) {
  WriteCollection({{"Empty", {}}, {"Full", {"f/1.png"}}});
  EXPECT_EQ(Changes(1), QStringList({"f/1.png"}));
  EXPECT_TRUE(host_.warnings.isEmpty());

  WriteCollection({{"Empty", {}}});
  engine_.ResetWalk();
  engine_.ChangeNow();
  EXPECT_EQ(host_.warnings, QStringList({"Section List Is Empty!"}));
}

TEST_F(EngineTest, AnEmptySectionListWarnsAndChangesNothing) {
  WriteCollection({});
  engine_.ChangeNow();
  EXPECT_EQ(host_.warnings, QStringList({"Section List Is Empty!"}));
  EXPECT_EQ(Shown(), "");
  // The tray picture was recorded at least once here and has to end on Standard even though the
  // change failed.
  EXPECT_EQ(host_.pictures.last(), TTrayPicture::Standard);
}

TEST_F(EngineTest, WithoutACollectionNothingHappensAtAll) {
  for (const QString& file : {QString(), root_ + "missing.Pictavo"}) {
    engine_.FOptions.CollectionFile = file;
    engine_.ChangeNow();
  }
  EXPECT_TRUE(host_.warnings.isEmpty());
  EXPECT_TRUE(host_.pictures.isEmpty());
  EXPECT_EQ(Setting("LastImage"), "<missing>");
}

TEST_F(EngineTest, ARelativeCollectionPathResolvesAndEntriesResolveAgainstItsFolder) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  const QString before = QDir::currentPath();
  QDir::setCurrent(root_ + "settings");
  // Relative to root_/settings this means root_/c.Pictavo. The entry a/1.png does not exist under
  // the working folder, so showing it proves that entries start from the collection's folder.
  engine_.FOptions.CollectionFile = "../c.Pictavo";
  engine_.ChangeNow();
  EXPECT_EQ(engine_.FCurrentCollection, root_ + "c.Pictavo");
  EXPECT_EQ(QDir::currentPath(), root_ + "settings");  // the working folder is left alone
  QDir::setCurrent(before);
  EXPECT_EQ(Shown(), root_ + "a/1.png");
}

TEST_F(EngineTest, AMissingPictureWarnsInSectionModeAndStillMovesOn) {
  // With false the picture files are not created; the next line then supplies the second one
  // alone.
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png"}}}, false);
  Picture("a/2.png");
  engine_.ChangeNow();
  EXPECT_EQ(host_.warnings, QStringList({root_ + "a/1.png - That file doesn't exist!"}));
  // The missing picture still becomes the last one, which is how the next change gets to a/2.png.
  EXPECT_EQ(Setting("LastImage"), root_ + "a/1.png");
  // The desktop never showed it, so it is not ours.
  EXPECT_EQ(engine_.FCurrentWallpaper, "");
  EXPECT_TRUE(host_.balloons.isEmpty());
  engine_.ChangeNow();
  EXPECT_EQ(Shown(), root_ + "a/2.png");
}

TEST_F(EngineTest, APictureThatCannotBeReadIsReportedAndTheWalkMovesOnPastIt) {
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png", "a/3.png"}}});
  // Text saved under a picture's name: no desktop can show it, and a walk in order must not
  // stop at it for good.
  testsupport::WriteBytes(root_ + "a/2.png", "not a picture\n");
  EXPECT_EQ(Changes(3), QStringList({"a/1.png", "a/2.png", "a/3.png"}));
  ASSERT_EQ(host_.warnings.size(), 1);
  EXPECT_TRUE(host_.warnings[0].startsWith("Unable to set (" + root_ + "a/2.png) as wallpaper!\n\r"))
      << host_.warnings[0].toStdString();
  EXPECT_EQ(host_.balloons.size(), 2);
  EXPECT_EQ(Shown(), root_ + "a/3.png");
  EXPECT_EQ(engine_.FCurrentWallpaper, root_ + "a/3.png");

  // Applied on its own, it leaves the desktop and what is ours alone.
  EXPECT_FALSE(engine_.ApplyWallpaper(root_ + "a/2.png", QString()));
  EXPECT_EQ(Shown(), root_ + "a/3.png");
  EXPECT_EQ(engine_.FCurrentWallpaper, root_ + "a/3.png");
}

TEST_F(EngineTest, RepeatingTheLastPictureAppliesNothingAndGivesUpQuietly) {
  // Both sections list the same file, so whatever is drawn the second time is a repeat.
  WriteCollection({{"Alpha", {"a/1.png"}}, {"Beta", {"a/1.png"}}});
  engine_.FOptions.RandomImage = true;
  engine_.FOptions.RandomSection = true;
  engine_.ChangeNow();
  ASSERT_EQ(host_.balloons.size(), 1);
  // A different picture in the store acts as a marker: if the second change applied a/1.png again,
  // the marker would be overwritten.
  platform::WriteDesktopStore(root_ + "other.png", 6);
  engine_.ChangeNow();
  EXPECT_EQ(host_.balloons.size(), 1);
  EXPECT_TRUE(host_.warnings.isEmpty());
  EXPECT_EQ(Shown(), root_ + "other.png");
  EXPECT_EQ(host_.pictures.last(), TTrayPicture::Standard);
}

TEST_F(EngineTest, AChangeIsNotEnteredAgainWhileItsWarningIsOpen) {
  WriteCollection({{"Alpha", {"a/1.png", "a/2.png"}}}, false);
  int nested = 0;
  // Calls the engine again from inside its own warning. Neither picture exists, so a change that
  // got through would warn a second time and raise nested to 2 or more.
  host_.onWarn = [&] {
    ++nested;
    engine_.ChangeNow();  // the interval timer firing under the modal warning
  };
  engine_.ChangeNow();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(engine_.FLastImage, root_ + "a/1.png");
  EXPECT_FALSE(engine_.Busy());
}

TEST_F(EngineTest, BookmarkModePicksBookmarksRelativeToTheCollection) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  const QString absolute = Picture("elsewhere/abs.png");
  Picture("m/1.png");
  Picture("m/2.png");
  WriteBookmarks({"m/1.png", "m/2.png", absolute});
  engine_.FOptions.BookmarkMode = true;
  // A leftover section name, so the empty value checked below must come from the bookmark changes.
  engine_.FLastSection = "Alpha";
  const QString before = QDir::currentPath();
  // Elsewhere, so that m/1.png cannot be found through the working folder.
  QDir::setCurrent(QDir::tempPath());
  QStringList shown = Changes(20);
  QDir::setCurrent(before);
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()),
            QSet<QString>({"m/1.png", "m/2.png", "elsewhere/abs.png"}));
  EXPECT_EQ(engine_.FLastSection, "");
  EXPECT_TRUE(host_.balloons.last().endsWith("\n\rSet as wallpaper (From Bookmarks)."));

  // A missing bookmark is passed over without a word.
  WriteBookmarks({"gone1.png", "gone2.png", "gone3.png"});
  engine_.ChangeNow();
  EXPECT_TRUE(host_.warnings.isEmpty());
  // Three missing bookmarks still meet the minimum of three, so the mode stays on, and the pick is
  // recorded although nothing was shown.
  EXPECT_TRUE(engine_.FLastImage.startsWith(root_ + "gone"));
}

TEST_F(EngineTest, FewerThanThreeBookmarksSwitchToRandomSections) {
  WriteCollection({{"Alpha", {"a/1.png"}}});
  WriteBookmarks({"x.png", "y.png"});
  engine_.FOptions.BookmarkMode = true;
  engine_.ChangeNow();
  EXPECT_FALSE(engine_.FOptions.BookmarkMode);
  EXPECT_TRUE(engine_.FOptions.RandomSection);
  EXPECT_EQ(Shown(), root_ + "a/1.png");
  EXPECT_EQ(host_.warnings,
            QStringList({"Only Select from Bookmarks needs at least 3 bookmarks, and this "
                         "collection has 2: pictures now come from random sections."}));
}

TEST_F(EngineTest, AChangeThatCannotStartSaysWhyWhenTheUserAskedForIt) {
  QDir().mkpath(root_ + "folder.Pictavo");
  // The length is given because the bytes contain zeros; without it the array would end after the
  // first 8.
  testsupport::WriteBytes(root_ + "picture.Pictavo", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const struct {
    QString file;
    QString byUser;    // "" for no warning
    QString byTimer;
  } cases[] = {
      {"", "No Collection File Set!", ""},
      {root_ + "gone.Pictavo", root_ + "gone.Pictavo - That file doesn't exist!", ""},
      {root_ + "folder.Pictavo", "\"" + root_ + "folder.Pictavo\" is a folder, not a collection file.", ""},
      // Read as it stands, a damaged file has no sections: the reason is that it is no collection.
      {root_ + "picture.Pictavo",
       "\"" + root_ + "picture.Pictavo\" is not a collection file; it was not opened and was left as it is.",
       "\"" + root_ + "picture.Pictavo\" is not a collection file; it was not opened and was left as it is."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    engine_.FOptions.CollectionFile = c.file;
    for (const bool byUser : {true, false}) {
      host_.warnings.clear();
      engine_.ChangeNow(byUser);
      const QString expected = byUser ? c.byUser : c.byTimer;
      EXPECT_EQ(host_.warnings, expected.isEmpty() ? QStringList() : QStringList{expected});
      EXPECT_EQ(Shown(), "");
    }
  }
  EXPECT_EQ(testsupport::ReadBytes(root_ + "picture.Pictavo"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
}

}  // namespace
}  // namespace muravo::test
