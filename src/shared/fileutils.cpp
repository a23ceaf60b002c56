#include "shared/fileutils.h"

#include "platform/errors.h"
#include "platform/filelock.h"

#include <QFile>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void RaiseFileError(const QString& fileName, int error) {
  throw EInOutError(QStringLiteral("Cannot read file \"%1\": %2").arg(fileName, SystemError(error)));
}

struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

struct DigestDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

QString DigestText(const unsigned char* digest, unsigned int size) {
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(size)).toHex());
}

// Large blocks keep the hashing bound by the disk, not by the number of read calls.
constexpr std::size_t kHashBlock = 1 << 20;

}  // namespace

std::int64_t FileSizeOf(const QString& fileName) {
  struct stat st;
  if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

QString MD5OfFile(const QString& fileName) {
  QString md5;
  MD5OfFileStoppable(fileName, md5, nullptr);
  return md5;
}

bool MD5OfFileStoppable(const QString& fileName, QString& md5, const TReadProgress& progress) {
  md5.clear();
  const QByteArray path = QFile::encodeName(fileName);
  struct stat st;
  if (fileName.isEmpty() || ::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  // Non-blocking, so that a FIFO swapped in after the test above cannot hang the open; fstat
  // then confirms that what was opened is the regular file.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) RaiseFileError(fileName, errno);
  FdCloser closer{fd};
  if (::fstat(fd, &st) != 0) RaiseFileError(fileName, errno);
  if (!S_ISREG(st.st_mode)) return true;
  const std::int64_t total = static_cast<std::int64_t>(st.st_size);
  std::int64_t done = 0;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

  std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
    throw EInOutError(QStringLiteral("MD5 is not available"));
  // A small file gets a block of its own size, left uninitialised: clearing a whole block for
  // every file of a few KB costs more than hashing it.
  const std::size_t blockSize = std::min<std::size_t>(kHashBlock, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
  const auto block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
  for (;;) {
    const ssize_t got = ::read(fd, block.get(), blockSize);
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(fileName, errno);
    }
    if (got == 0) break;
    EVP_DigestUpdate(ctx.get(), block.get(), static_cast<std::size_t>(got));
    done += got;
    if (progress && !progress(done, total)) return false;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_DigestFinal_ex(ctx.get(), digest, &size);
  md5 = DigestText(digest, size);
  return true;
}

QString MD5OfBytes(QByteArrayView bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), static_cast<std::size_t>(bytes.size()), digest, &size, EVP_md5(), nullptr) != 1)
    throw EInOutError(QStringLiteral("MD5 is not available"));
  return DigestText(digest, size);
}

bool TWholeFile::Read(const QString& fileName, std::int64_t limit) {
  Close();
  if (fileName.isEmpty()) return false;
  // Non-blocking, so that a FIFO cannot hang the open; fstat then refuses it.
  FFd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (FFd < 0) return false;
  struct stat st;
  if (::fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) {
    Close();
    return false;
  }
  // One byte more than the size: a read that fills it finds a file that grew since the fstat.
  // Having read the size, the read that came up short has met the end.
  const qsizetype size = static_cast<qsizetype>(st.st_size);
  FBytes.resize(size + 1);
  qsizetype got = 0;
  for (;;) {
    const ssize_t n = ::read(FFd, FBytes.data() + got, static_cast<std::size_t>(size + 1 - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || got + n > size) {
      Close();
      return false;
    }
    got += n;
    if (n == 0 || got == size) break;
  }
  FBytes.truncate(got);
  return true;
}

bool TWholeFile::InUse() const { return FFd < 0 || platform::OpenFileBusy(FFd); }

void TWholeFile::Close() {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  FBytes.clear();
}

QString CopyFileKeepingTime(const QString& from, const QString& to, bool ownerWritable) {
  namespace fs = std::filesystem;
  const fs::path source(QFile::encodeName(from).toStdString());
  const fs::path target(QFile::encodeName(to).toStdString());
  fs::path temporary = target;
  temporary += ".part";
  std::error_code error;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
  if (!error && ownerWritable) fs::permissions(temporary, fs::perms::owner_write, fs::perm_options::add, error);
  if (!error) {
    const auto stamp = fs::last_write_time(source, error);
    if (!error) fs::last_write_time(temporary, stamp, error);
  }
  if (!error) fs::rename(temporary, target, error);
  if (!error) return QString();
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return QString::fromStdString(error.message());
}
