// The collection's bookmark list as the browser and the wallpaper changer share it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "collection/bookmarks.h"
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
  for (const auto& c : cases) EXPECT_EQ(ResolveBookmark(c.item, "/c/coll/"), c.path) << c.item;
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
  EXPECT_FALSE(AddBookmark(ini, "B.JPG", TBookmarkOrder::Sorted));
  EXPECT_TRUE(AddBookmark(ini, "c.jpg", TBookmarkOrder::Sorted));
  EXPECT_EQ(ReadBookmarks(ini), (QStringList{"a.jpg", "b.jpg", "c.jpg", "D.jpg"}));

  EXPECT_TRUE(RemoveBookmark(ini, "d.JPG"));
  EXPECT_FALSE(RemoveBookmark(ini, "zzz.jpg"));
  ini.UpdateFile();
  TBigIniFile reread(file);
  EXPECT_EQ(ReadBookmarkPaths(reread, dir.path() + "/"),
            (QStringList{dir.filePath("a.jpg"), dir.filePath("b.jpg"), dir.filePath("c.jpg")}));
}

}  // namespace
