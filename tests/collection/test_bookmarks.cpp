// The collection's bookmark list as the browser and the wallpaper changer share it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "collection/bookmarks.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

TEST(Bookmarks, ItemsResolveAgainstTheCollectionFolderAndAbsoluteOnesStay) {
  const struct {
    const char* item;
    const char* path;
  } cases[] = {
      {"a.jpg", "/c/coll/a.jpg"},
      {"pics/b.png", "/c/coll/pics/b.png"},
      {"../other/c.gif", "/c/other/c.gif"},
      {"/abs/d.jpg", "/abs/d.jpg"},
      {"", ""},
  };
  // An empty item stays empty and does not turn into the collection folder's own path.
  for (const auto& c : cases) EXPECT_EQ(ResolveBookmark(c.item, "/c/coll/"), c.path) << c.item;
  // The way back from path to item: a file outside the collection folder is also stored relative
  // to it, by way of "..".
  EXPECT_EQ(BookmarkItem("/c/other/c.gif", "/c/coll/"), "../other/c.gif");
  EXPECT_EQ(BookmarkItem("/c/coll/pics/b.png", "/c/coll/"), "pics/b.png");
}

TEST(Bookmarks, AddKeepsOneOfEachIgnoringCaseSortedOrAppendedAndRemoveFindsAnyCase) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.Pictavo");
  testsupport::WriteBytes(file, "[Bookmarks]\r\nCount=2\r\n1=b.jpg\r\n2=D.jpg\r\n");
  TBigIniFile ini(file);
  EXPECT_TRUE(AddBookmark(ini, "a.jpg", TBookmarkOrder::Appended));
  EXPECT_EQ(ReadBookmarks(ini), (QStringList{"b.jpg", "D.jpg", "a.jpg"}));
  // A duplicate in another letter case is refused with false, even though the order asked for
  // differs. The Sorted add that follows sorts the whole list, moving a.jpg from the end to the
  // front, and puts D.jpg last because case is ignored.
  EXPECT_FALSE(AddBookmark(ini, "B.JPG", TBookmarkOrder::Sorted));
  EXPECT_TRUE(AddBookmark(ini, "c.jpg", TBookmarkOrder::Sorted));
  EXPECT_EQ(ReadBookmarks(ini), (QStringList{"a.jpg", "b.jpg", "c.jpg", "D.jpg"}));

  EXPECT_TRUE(RemoveBookmark(ini, "d.JPG"));
  EXPECT_FALSE(RemoveBookmark(ini, "zzz.jpg"));
  // The second object reads from the disk, so the changes have to be written first.
  ini.UpdateFile();
  TBigIniFile reread(file);
  EXPECT_EQ(ReadBookmarkPaths(reread, dir.path() + "/"),
            (QStringList{dir.filePath("a.jpg"), dir.filePath("b.jpg"), dir.filePath("c.jpg")}));
}

TEST(Bookmarks, AFileThatIsNoCollectionIsNeverWrittenByTheBookmarkCommands) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.Pictavo");
  // A picture saved under a collection's name: its bytes must survive both commands.
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[Bookmarks]\r\nCount=1\r\n1=a.jpg\r\n", 43);
  testsupport::WriteBytes(file, picture);
  // Both commands throw here and do not return false, because false already has a meaning: the
  // bookmark was there before, or was not found.
  EXPECT_THROW(AddBookmarkToFile(file, "b.jpg", TBookmarkOrder::Appended), EInOutError);
  EXPECT_THROW(RemoveBookmarkFromFile(file, "a.jpg"), EInOutError);
  EXPECT_EQ(testsupport::ReadBytes(file), picture);

  // A collection, an empty file among them, still takes and gives up its bookmarks.
  const QString empty = dir.filePath("e.Pictavo");
  // The bookmark commands accept an empty file, although ReadsAsCollectionText answers false for
  // an empty text.
  testsupport::WriteBytes(empty, "");
  EXPECT_TRUE(AddBookmarkToFile(empty, "b.jpg", TBookmarkOrder::Appended));
  EXPECT_TRUE(RemoveBookmarkFromFile(empty, "B.JPG"));
  // Removing the last bookmark takes its numbered key away but leaves the section with Count=0.
  EXPECT_EQ(testsupport::ReadBytes(empty), "[Bookmarks]\r\nCount=0\r\n\r\n");
}

}  // namespace
