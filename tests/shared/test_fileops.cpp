// Files handed to the system: the in-use test, the recycle bin and silent folder removal.
#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

#include "shared/fileutils.h"

namespace {

// Creates a one-byte file under the home folder, with its parent folders, and replaces one already
// there. The file is closed when `f` goes out of scope, so callers get a finished file. These
// tests create and delete in whatever folder home points to.
QString Make(const QString& relative) {
  const QString path = QDir::homePath() + "/" + relative;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  return path;
}

// A copy keeps the time and the permissions of its source; a copy the program goes on writing
// (a read-only collection saved under another name) is made writable for its owner.
TEST(FileOps, CopyKeepsTimeAndPermissionsUnlessItIsToBeWritten) {
  const QString source = Make("ro.Pictavo");
  ASSERT_EQ(chmod(QFile::encodeName(source).constData(), 0444), 0);
  const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1600000000);
  {
    // Opening for reading works in spite of mode 0444 and does not touch the modification time.
    // The block closes the file before it is copied.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
  }
  const struct {
    const char* name;
    bool ownerWritable;
    mode_t mode;
  } cases[] = {{"kept.Pictavo", false, 0444}, {"mine.Pictavo", true, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString copy = QDir::homePath() + "/" + c.name;
    // An empty string means success.
    EXPECT_EQ(CopyFileKeepingTime(source, copy, c.ownerWritable), QString());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(copy).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. With `ownerWritable`, 0444
    // gains the owner's write bit 0200 and becomes 0644.
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(QFileInfo(copy).lastModified(), stamp);
  }
}

TEST(FileOps, InUseOfPlainReadOnlyAndMissingFiles) {
  const QString plain = Make("a.jpg");
  const QString readOnly = Make("b.jpg");
  ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
  EXPECT_FALSE(FileInUse(plain));
  // Lack of write permission alone must not count as in use, whereas a missing file does.
  EXPECT_FALSE(FileInUse(readOnly));
  EXPECT_TRUE(FileInUse(QDir::homePath() + "/missing.jpg"));
}

TEST(FileOps, RecycleFileGoesToTheTrashOrNowhere) {
  const QString path = Make("pics/c.jpg");
  EXPECT_TRUE(RecycleFile(path, true, false));
  EXPECT_FALSE(QFile::exists(path));
  const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        "/Trash/files/c.jpg";
  EXPECT_TRUE(QFile::exists(trash));
  // The file has already gone to the trash, so a second call finds nothing and must report
  // failure.
  EXPECT_FALSE(RecycleFile(path, true, false));
}

TEST(FileOps, DeleteFolderSilently) {
  Make("old/x/y.jpg");
  const QString kept = Make("kept.jpg");
  // The folder holds only a subfolder with a file in it, so removal has to be recursive; the
  // trailing slash must not matter.
  DeleteFolderSilently(QDir::homePath() + "/old/");
  EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + "/old"));
  // The home folder, with or without a slash, an empty path and a missing folder must all do
  // nothing; kept.jpg would vanish if home were removed.
  DeleteFolderSilently(QDir::homePath());
  DeleteFolderSilently(QDir::homePath() + "/");
  DeleteFolderSilently("");
  DeleteFolderSilently(QDir::homePath() + "/missing");
  EXPECT_TRUE(QFile::exists(kept));
}

}  // namespace
