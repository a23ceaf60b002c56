/*
 * Checks the free functions that turn a browser source into picture paths, without a browser
 * window. Where files are needed, a test writes them into its own temporary folder, so no test
 * depends on another. The results are compared as full path strings, which pins down separators,
 * letter case and order as well as the choice of files.
 */
#include "dialogs/browser/browsesource.h"
#include "shared/bigini.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// Row and text must agree: "<Bookmarks>" means the bookmarks at row 0 only, and at row 3 it counts
// as merely bracketed.
TEST(BrowseSource, SourceRowsByPositionAndText) {
  const struct {
    int row;
    const char* text;
    TBrowseSource want;
  } cases[] = {
      {0, "<Bookmarks>", TBrowseSource::Bookmarks},
      {1, "<Scratch Pad>", TBrowseSource::ScratchPad},
      {2, "Holidays", TBrowseSource::Section},
      // The list viewer's single row names its list file in angle brackets.
      {0, "<mylist>", TBrowseSource::Bracketed},
      {3, "<Bookmarks>", TBrowseSource::Bracketed},
      {-1, "Holidays", TBrowseSource::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SourceOf(c.row, QString::fromUtf8(c.text)), c.want) << c.row << " " << c.text;
}

TEST(BrowseSource, SectionPathsResolveAgainstTheCollectionFolder) {
  QTemporaryDir dir;
  const QString file = dir.filePath("pics.ini");
  // The four entries cover a relative path, an empty one, an absolute one with a trailing slash,
  // and a step up.
  testsupport::WriteBytes(file,
                          "[Cats]\r\nCount=4\r\n1=K1\r\n2=K2\r\n3=K3\r\n4=K4\r\n"
                          "[Cats_K1]\r\nPath=sub\r\nFilename=a.jpg\r\n"
                          "[Cats_K2]\r\nPath=\r\nFilename=b.jpg\r\n"
                          "[Cats_K3]\r\nPath=/abs/folder/\r\nFilename=c.png\r\n"
                          "[Cats_K4]\r\nPath=../up\r\nFilename=d.bmp\r\n");
  TBigIniFile ini(file);
  const QString folder = dir.path() + "/";
  const QStringList paths = SectionPaths(ini, "Cats", folder);
  ASSERT_EQ(paths.size(), 4);
  EXPECT_EQ(paths[0], folder + "sub/a.jpg");
  EXPECT_EQ(paths[1], folder + "b.jpg");
  EXPECT_EQ(paths[2], "/abs/folder/c.png");
  EXPECT_EQ(paths[3], QDir::cleanPath(folder + "../up") + "/d.bmp");
}

TEST(BrowseSource, FolderPicturesTakeOnlyBmpJpgPngInAnyCase) {
  QTemporaryDir dir;
  for (const char* name : {"b.JPG", "a.png", "C.Bmp", "d.jpeg", "e.gif", "f.webp", "g.jp", "h.txt"})
    testsupport::WriteBytes(dir.filePath(name), "x");
  // A folder with a picture's extension must be neither listed nor entered.
  QDir(dir.path()).mkdir("sub.jpg");
  testsupport::WriteBytes(dir.filePath("sub.jpg/inner.jpg"), "x");
  const QString f = dir.path() + "/";
  // The order ignores case; a plain byte order would put "C.Bmp" first.
  EXPECT_EQ(FolderPictures(dir.path()), (QStringList{f + "a.png", f + "b.JPG", f + "C.Bmp"}));
  EXPECT_TRUE(FolderPictures(dir.filePath("sub.jpg/nothing-here")).isEmpty());
}

TEST(BrowseSource, DriveRootIsTheTextBeforeTheFirstDash) {
  EXPECT_EQ(DriveRoot("/ - Fixed Drive"), "/");
  EXPECT_EQ(DriveRoot("  /media/usb - Floppy Drive "), "/media/usb");
  EXPECT_EQ(DriveRoot("/media/me/USB-STICK - Floppy Drive"), "/media/me/USB-STICK");
  // The dash alone ends the root; spaces around it are not required.
  EXPECT_EQ(DriveRoot("/mnt/x-Fixed Drive"), "/mnt/x");
  EXPECT_EQ(DriveRoot("/plain"), "/plain");
}
