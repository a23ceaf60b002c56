// The update lock beside a shared file: writers take turns, a writer that waits too long is
// told which file, and a folder where no lock file can be made locks nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "platform/updatelock.h"

namespace {

TEST(UpdateLock, ASecondWriterWaitsAndIsToldWhichFileStaysLocked) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Holiday.Pictavo");
  EXPECT_EQ(platform::TUpdateLock::LockFileOf(file), dir.filePath(".Holiday.Pictavo.lock"));
  {
    platform::TUpdateLock first(file);
    ASSERT_TRUE(first.Held());
    try {
      platform::TUpdateLock second(file, 30);
      ADD_FAILURE() << "the second lock was granted while the first was held";
    } catch (const EInOutError& e) {
      EXPECT_TRUE(e.message().contains(file)) << e.what();
    }
  }
  platform::TUpdateLock again(file, 30);  // released with the first
  EXPECT_TRUE(again.Held());
}

TEST(UpdateLock, EveryNameOfOneFileSharesOneLock) {
  QTemporaryDir dir;
  const QString file = dir.filePath("real.Pictavo");
  QFile(file).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.Pictavo")));
  platform::TUpdateLock first(file);
  EXPECT_THROW(platform::TUpdateLock(dir.filePath("link.Pictavo"), 30), EInOutError);
}

TEST(UpdateLock, WhereNoLockFileCanBeOpenedNothingIsLocked) {
  // A link in the lock file's place is never followed: nothing outside the folder gets made.
  QTemporaryDir dir;
  const QString file = dir.filePath("x.Pictavo");
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), platform::TUpdateLock::LockFileOf(file)));
  const platform::TUpdateLock lock(file);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere")));
}

}  // namespace
