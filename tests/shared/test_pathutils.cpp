/*
 * Pins down how the path helpers treat trailing slashes, missing folder parts and what lies on
 * disk. The string helpers are checked from tables; the folder and file searches run on a PathTree
 * fixture with a fresh temporary directory for each test. Such a test builds its entries first,
 * then searches and compares the results as sorted paths relative to that directory. Sorting hides
 * the order in which the disk yields entries, so order is checked separately where it matters.
 */
#include "shared/pathutils.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(PathUtils, AppendBackslash) {
  // A slash is added only where none ends the text: "/x" gives "/x/" and "/" stays. The empty path
  // stays empty, since a slash would turn "no folder" into the root.
  const struct {
    const char* in;
    const char* expected;
  } cases[] = {{"/x", "/x/"}, {"/x/", "/x/"}, {"", ""}, {"rel", "rel/"}, {"/", "/"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AppendBackslash(c.in), c.expected) << c.in;
    EXPECT_EQ(AppendBackslash2(c.in), c.expected) << c.in;
  }
}

TEST(PathUtils, ChangeFolderAndLastComponent) {
  EXPECT_EQ(ChangeFolder("/a/f.jpg", "/b"), "/b/f.jpg");
  EXPECT_EQ(ChangeFolder("/a/f.jpg", "/b/"), "/b/f.jpg");
  EXPECT_EQ(ChangeFolder("f.jpg", "/b"), "/b/f.jpg");
  // With no target folder the bare name is left, with no slash before it.
  EXPECT_EQ(ChangeFolder("/a/f.jpg", ""), "f.jpg");

  // A component counts only after a slash, so "name" gives "". One trailing slash is passed over,
  // not two: "/a//" ends in an empty component. Spaces around the result are trimmed, so "/a/ b c
  // /" gives "b c".
  const struct {
    const char* in;
    const char* expected;
  } cases[] = {{"/a/b/", "b"}, {"/a/b", "b"}, {"name", ""}, {"", ""},
               {"   ", ""},     {"/a/ b c /", "b c"}, {"/", ""}, {"/a//", ""}};
  for (const auto& c : cases) EXPECT_EQ(LastPathComponent(c.in), c.expected) << c.in;
}

class PathTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The trailing slash lets tests append relative names directly, and lets Relative cut the
    // whole prefix. Searches are started from this form and from dir_.path(), which has no slash,
    // and must accept both.
    root_ = dir_.path() + "/";
  }
  void MakeFile(const QString& rel) {
    QDir().mkpath(QFileInfo(root_ + rel).path());
    QFile f(root_ + rel);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QStringList Relative(const QStringList& list) const {
    QStringList out;
    for (const QString& p : list) {
      EXPECT_TRUE(p.startsWith(root_)) << p.toStdString();
      out << p.mid(root_.size());
    }
    out.sort();
    return out;
  }
  QTemporaryDir dir_;
  QString root_;
};

TEST_F(PathTree, ListSubFoldersDepthFirstSkipsHiddenAndLinks) {
  QDir().mkpath(root_ + "a/a1/a11");
  QDir().mkpath(root_ + "b");
  QDir().mkpath(root_ + ".hidden/inner");
  MakeFile("file.txt");
  // Were the link followed, the deep list would also hold "linkToA/" and its subfolders.
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "a").constData(),
                    QFile::encodeName(root_ + "linkToA").constData()), 0);

  QStringList flat{"keep"};
  ASSERT_TRUE(ListSubFolders(dir_.path(), flat, false));
  // Taken out before Relative runs, which expects each path to lie under root_.
  EXPECT_EQ(flat.takeFirst(), "keep");  // appends
  EXPECT_EQ(Relative(flat), QStringList({"a/", "b/"}));

  QStringList deep;
  ASSERT_TRUE(ListSubFolders(root_, deep, true));
  EXPECT_EQ(Relative(deep), QStringList({"a/", "a/a1/", "a/a1/a11/", "b/"}));
  // Each folder is followed at once by its own subfolders.
  const qsizetype a = deep.indexOf(root_ + "a/");
  ASSERT_GE(a, 0);
  ASSERT_LT(a + 2, deep.size());
  EXPECT_EQ(deep[a + 1], root_ + "a/a1/");
  EXPECT_EQ(deep[a + 2], root_ + "a/a1/a11/");

  // A folder that does not exist counts as an empty one: success, with nothing added.
  QStringList missing;
  EXPECT_TRUE(ListSubFolders(root_ + "nothere", missing, true));
  EXPECT_TRUE(missing.isEmpty());
}

TEST_F(PathTree, FindFilesExtensionRule) {
  // Both hidden .jpg entries have a listed type, so only the rule on hidden names can keep them
  // out.
  for (const char* name : {"a.JPG", "b.png", "c.jp", "d", "e.gif", "f.jpeg", ".hidden.jpg",
                           "sub/g.bmp", "sub/h.txt", ".hid/i.jpg"})
    MakeFile(name);
  const QString list = " .bmp .jpg .png ";

  QStringList top;
  ASSERT_TRUE(FindFiles(dir_.path(), top, list, false));
  // ".jp" occurs inside the list, so it qualifies; ".jpeg" does not occur in it.
  EXPECT_EQ(Relative(top), QStringList({"a.JPG", "b.png", "c.jp"}));

  QStringList all;
  ASSERT_TRUE(FindFiles(root_, all, list, true));
  EXPECT_EQ(Relative(all), QStringList({"a.JPG", "b.png", "c.jp", "sub/g.bmp"}));

  // "*.*" lifts the type rule, even for "d", which has no extension; hidden names still stay out.
  QStringList every;
  ASSERT_TRUE(FindFiles(root_, every, "*.*", true));
  EXPECT_EQ(Relative(every),
            QStringList({"a.JPG", "b.png", "c.jp", "d", "e.gif", "f.jpeg", "sub/g.bmp", "sub/h.txt"}));
}

TEST_F(PathTree, FindFilesTakesOnlyRegularFilesAndStaysOutOfLinkedFolders) {
  MakeFile("real.jpg");
  MakeFile("outside/far.jpg");
  QDir().mkpath(root_ + "in");
  // The pipe is named like a picture, so only its file type can exclude it.
  ASSERT_EQ(mkfifo(QFile::encodeName(root_ + "in/pipe.jpg").constData(), 0600), 0);
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "outside").constData(),
                    QFile::encodeName(root_ + "in/linked").constData()), 0);
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "real.jpg").constData(),
                    QFile::encodeName(root_ + "in/alias.jpg").constData()), 0);
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "gone.jpg").constData(),
                    QFile::encodeName(root_ + "in/dangling.jpg").constData()), 0);

  // The search starts in "in", so real.jpg and outside/far.jpg can be reached only through links.
  QStringList found;
  ASSERT_TRUE(FindFiles(root_ + "in", found, "*.*", true));
  // A link to a regular file counts as that file; the FIFO, the linked folder and a link to
  // nothing do not.
  EXPECT_EQ(Relative(found), QStringList({"in/alias.jpg"}));
}

TEST_F(PathTree, FindFilesCountsWhatANameKeepsOutOfTheList) {
  MakeFile("fine.jpg");
  MakeFile("sub/also.jpg");
  // Raw names: bytes that are no UTF-8, a line break, and a folder whose own name is no UTF-8.
  const QByteArray root = QFile::encodeName(root_);
  ASSERT_EQ(mkdir((root + "caf\xe9").constData(), 0700), 0);
  for (const QByteArray& name : {QByteArray("caf\xe9.jpg"), QByteArray("two\nlines.jpg"),
                                 QByteArray("caf\xe9/inside.jpg"), QByteArray("caf\xe9/skip.txt")}) {
    FILE* out = std::fopen((root + name).constData(), "wb");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
  }
  for (bool recurse : {false, true}) {
    QStringList found;
    // Starts at zero for each pass. The flat search counts the two bad names in the root;
    // recursion adds inside.jpg, whose folder has the bad name, which makes three.
    int unstorable = 0;
    ASSERT_TRUE(FindFiles(root_, found, " .jpg ", recurse, &unstorable));
    EXPECT_EQ(Relative(found), recurse ? QStringList({"fine.jpg", "sub/also.jpg"}) : QStringList{"fine.jpg"});
    // Only files of a listed type count; the folder's file is reached though its name is not kept.
    EXPECT_EQ(unstorable, recurse ? 3 : 2) << recurse;
  }
}

}  // namespace
