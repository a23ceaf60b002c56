// The trash and silent folder removal, including the folders that must never be removed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/trash.h"

using namespace platform;

namespace {

// Moves files to the trash and removes folder trees, then looks at the disk to see what went and
// what stayed. Touch makes a small file with its parent folders, and TrashFolder tells where the
// trash is looked for. The tests write straight into the home folder, so they need one that may be
// changed freely.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

// On Linux the generic data folder is XDG_DATA_HOME, or ~/.local/share without it; the trash keeps
// contents in "files" and records in "info".
QString TrashFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
}

TEST(Trash, MovesTheFileIntoTheUsersTrash) {
  const QString path = QDir::homePath() + "/pictures/holiday 1.jpg";
  Touch(path);
  EXPECT_TRUE(MoveToTrash(path));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QFile::exists(TrashFolder() + "/files/holiday 1.jpg"));
  EXPECT_TRUE(QFile::exists(TrashFolder() + "/info/holiday 1.jpg.trashinfo"));

  EXPECT_FALSE(MoveToTrash(path));  // gone already
  EXPECT_FALSE(MoveToTrash(QString()));
}

TEST(Trash, AFileThatCannotBeTrashedStaysWhereItIs) {
  // A plain file where the trash folder belongs: the trash cannot be made.
  QDir().mkpath(QFileInfo(TrashFolder()).absolutePath());
  // This needs a home without a trash folder so far, since a directory of that name cannot be
  // opened for writing.
  Touch(TrashFolder());
  const QString path = QDir::homePath() + "/keep.jpg";
  Touch(path);
  EXPECT_FALSE(MoveToTrash(path));
  EXPECT_TRUE(QFile::exists(path));
}

TEST(FolderRemoval, RefusesTheRootTheHomeFolderAndWhatHoldsIt) {
  const QString home = QDir::homePath();
  const struct {
    QString folder;
    bool refused;
  } cases[] = {
      {"", true},
      {"/", true},
      {"//", true},
      {"/./", true},
      {home, true},
      {home + "/", true},
      {home + "/sub/..", true},
      {QFileInfo(home).absolutePath(), true},  // the folder that holds home
      {home + "/sub", false},
      {home + "/sub/", false},
      {home + "-other", false},  // shares the prefix, is not the home folder
  };
  // Other spellings count as the same folder: "/./" is the root and home + "/sub/.." is home. With
  // a home of /home/u, /home is refused but /home/u-other is not, so comparing bare prefixes would
  // not do.
  for (const auto& c : cases)
    EXPECT_EQ(FolderRemovalRefused(c.folder), c.refused) << c.folder.toStdString();
}

TEST(FolderRemoval, RemovesTheTreeAndLeavesHomeAlone) {
  const QString home = QDir::homePath();
  Touch(home + "/old/a/b/c.jpg");
  Touch(home + "/old/d.jpg");
  Touch(home + "/stays.jpg");
  EXPECT_TRUE(RemoveFolderTree(home + "/old/"));
  EXPECT_FALSE(QFileInfo::exists(home + "/old"));

  // False stands for a refusal; a folder that is merely absent gives true below.
  EXPECT_FALSE(RemoveFolderTree(home));
  EXPECT_FALSE(RemoveFolderTree(home + "/"));
  EXPECT_TRUE(QFile::exists(home + "/stays.jpg"));

  EXPECT_TRUE(RemoveFolderTree(home + "/never-was"));  // failures are ignored
}

TEST(FolderRemoval, ALinkIsRemovedWithoutItsTarget) {
  QTemporaryDir elsewhere;
  Touch(elsewhere.path() + "/kept.jpg");
  const QString link = QDir::homePath() + "/link";
  ASSERT_TRUE(QFile::link(elsewhere.path(), link));
  // The slash at the end makes the system look through the link to its target, so this spelling is
  // the one that could lead the removal into the other folder.
  RemoveFolderTree(link + "/");
  EXPECT_TRUE(QFile::exists(elsewhere.path() + "/kept.jpg"));
}

}  // namespace
