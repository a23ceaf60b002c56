// Files handed to the system: the in-use test, the recycle bin and silent folder removal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include "shared/fileutils.h"

namespace {

QString Make(const QString& relative) {
  const QString path = QDir::homePath() + "/" + relative;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  return path;
}

TEST(FileOps, InUseOfPlainReadOnlyAndMissingFiles) {
  const QString plain = Make("a.jpg");
  const QString readOnly = Make("b.jpg");
  ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
  EXPECT_FALSE(FileInUse(plain));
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
  EXPECT_FALSE(RecycleFile(path, true, false));
}

TEST(FileOps, DeleteFolderSilently) {
  Make("old/x/y.jpg");
  const QString kept = Make("kept.jpg");
  DeleteFolderSilently(QDir::homePath() + "/old/");
  EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + "/old"));
  DeleteFolderSilently(QDir::homePath());
  DeleteFolderSilently(QDir::homePath() + "/");
  DeleteFolderSilently("");
  DeleteFolderSilently(QDir::homePath() + "/missing");
  EXPECT_TRUE(QFile::exists(kept));
}

}  // namespace
