#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// The file's bytes; "<missing>" when it cannot be read, so a failed comparison says why.
QByteArray ReadBytes(const QString& path);
// Writes the bytes, making missing parent folders; fails the test when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);

// Lowers the file-size limit of this test process so that writes past it fail as on a full
// disk (for root too), and restores it afterwards.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The system's text for an error number, as the programs show it.
QString SystemReason(int error);

}  // namespace testsupport
