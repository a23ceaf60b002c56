#include "platform/updatelock.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/errors.h"

namespace platform {

QString TUpdateLock::LockFileOf(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString canonical = info.canonicalFilePath();
  const QFileInfo target(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
  return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".lock");
}

TUpdateLock::TUpdateLock(const QString& fileName, int waitMs) {
  const QByteArray path = QFile::encodeName(LockFileOf(fileName));
  FFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A lock file made by another user may be only readable for us; flock needs no more.
  if (FFd < 0) FFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (FFd < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  auto pause = std::chrono::microseconds(200);
  while (::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(FFd);
      FFd = -1;
      throw EInOutError(QStringLiteral("Cannot write \"%1\": %2")
                            .arg(fileName, error == EWOULDBLOCK
                                               ? QStringLiteral("another program keeps it locked")
                                               : QString::fromLocal8Bit(strerror(error))));
    }
    // Writers hold the lock for one write; short pauses keep the turns close together.
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(20)) pause *= 2;
  }
}

TUpdateLock::~TUpdateLock() {
  if (FFd >= 0) ::close(FFd);  // closing releases the lock
}

}  // namespace platform
