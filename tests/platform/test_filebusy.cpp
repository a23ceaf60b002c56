// The busy test: unreadable, not a regular file, or locked by another process.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/filelock.h"

using platform::FileBusy;

namespace {

// Checks FileBusy on plain and special files, on files locked by another process, and from several
// threads at once. A LockHolder forks a child that takes one kind of lock and answers through a
// pipe, and its destructor kills the child, so the lock lasts as long as the holder's scope.
QString MakeFile(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.path() + "/" + name;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("data");
  return path;
}

// On Linux local files flock and fcntl locks do not see each other, so each kind has to be tried
// by itself.
enum class LockKind { Flock, Record };

// A child process that holds a lock on the file until it is killed.
class LockHolder {
 public:
  LockHolder(const QString& path, LockKind kind) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const QByteArray name = QFile::encodeName(path);
    // A process of its own is needed because record locks belong to a process: one taken here
    // would never conflict with a probe made here.
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int fd = open(name.constData(), O_RDWR);
      // Start and length stay zero, and length zero reaches to the end of the file, so the whole
      // file is locked.
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      const bool locked =
          fd >= 0 && (kind == LockKind::Flock ? flock(fd, LOCK_EX) == 0 : fcntl(fd, F_SETLK, &lock) == 0);
      const char answer = locked ? 'y' : 'n';
      if (write(ready[1], &answer, 1) != 1) _exit(1);
      for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early ends the read with 0 instead of
    // leaving it waiting.
    close(ready[1]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    close(ready[0]);
  }
  ~LockHolder() {
    kill(pid_, SIGKILL);
    // Waiting makes sure the child is gone and its lock with it before the test asks again.
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

TEST(FileBusy, PlainReadOnlyMissingAndSpecialFiles) {
  QTemporaryDir dir;
  const QString plain = MakeFile(dir, "plain.jpg");
  const QString readOnly = MakeFile(dir, "read-only.jpg");
  ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
  const QString fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  const struct {
    QString path;
    bool busy;
  } cases[] = {
      {plain, false},
      {readOnly, false},  // read-only media must stay catalogue-able
      {dir.path() + "/missing.jpg", true},
      {dir.path(), true},
      {fifo, true},  // and the test returns at once instead of waiting for a writer
      {QString(), true},
  };
  for (const auto& c : cases) EXPECT_EQ(FileBusy(c.path), c.busy) << c.path.toStdString();
}

TEST(FileBusy, ALockOfAnotherProcessMakesItBusyUntilReleased) {
  QTemporaryDir dir;
  const QString path = MakeFile(dir, "locked.jpg");
  for (const LockKind kind : {LockKind::Flock, LockKind::Record}) {
    {
      LockHolder holder(path, kind);
      EXPECT_TRUE(FileBusy(path)) << int(kind);
    }
    EXPECT_FALSE(FileBusy(path)) << int(kind);
  }
}

TEST(FileBusy, ProbesOfOneFileOnSeveralThreadsDoNotSeeEachOther) {
  QTemporaryDir dir;
  const QString path = MakeFile(dir, "twice.jpg");
  std::atomic<int> busy = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // flock locks belong to the open file, so probes of two threads could conflict even inside
      // one process; each busy answer adds 1.
      for (int i = 0; i < 2000; ++i) busy += FileBusy(path);
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(busy, 0);
}

}  // namespace
