#include "platform/filelock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace platform {

namespace {

bool HeldByRecordLock(int fd) {
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;  // the whole file
  if (fcntl(fd, F_GETLK, &probe) != 0) return false;
  return probe.l_type != F_UNLCK;
}

bool HeldByFlock(int fd) {
  // The probe takes the lock for a moment, so two probes of one file in this process (the adding
  // loop probes on several threads, and a list may name a file twice) would see each other as
  // its holder: they take turns.
  static std::mutex probing;
  const std::lock_guard turn(probing);
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    flock(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

}  // namespace

bool FileBusy(const QString& fileName) {
  if (fileName.isEmpty()) return true;
  const QByteArray path = QFile::encodeName(fileName);
  // Non-blocking, so that a FIFO cannot hang the caller; it is refused below anyway.
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return true;
  struct stat st {};
  const bool busy = fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || OpenFileBusy(fd);
  close(fd);
  return busy;
}

bool OpenFileBusy(int fd) { return HeldByRecordLock(fd) || HeldByFlock(fd); }

}  // namespace platform
