#include "shared/copyrange.h"

#include "platform/errors.h"
#include "shared/crc32.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

// Small enough to stay in the processor's cache between reading, summing and writing (a
// larger block is slower, measured), large enough that the calls cost nothing beside it.
constexpr std::size_t kBlock = std::size_t(256) << 10;
// How often a long copy reports its progress.
constexpr std::int64_t kProgressStep = std::int64_t(8) << 20;

// A range of `fd` longer than the call can return in one go, read whole unless the file ends.
std::size_t ReadAt(int fd, char* data, std::size_t size, off_t offset, const QString& what) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseSystemError(what);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

void RaiseSystemError(const QString& what) {
  throw EInOutError(QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno))));
}

void WriteAllAt(int fd, const void* data, std::size_t size, off_t offset, const QString& what) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = pwrite(fd, bytes, size, offset);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      RaiseSystemError(what);
    }
    bytes += put;
    offset += put;
    size -= static_cast<std::size_t>(put);
  }
}

void WriteAll(int fd, const void* data, std::size_t size, const QString& what) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      RaiseSystemError(what);
    }
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
}

TCopiedRange CopyRange(int from, off_t fromOffset, int to, off_t toOffset, std::int64_t size,
                       const QString& what, const TCopyProgress& progress, const QString& written) {
  TCopiedRange result;
  result.Crc = Crc32(0, nullptr, 0);
  const std::size_t blockSize = static_cast<std::size_t>(std::clamp<std::int64_t>(size, 1, kBlock));
  const std::unique_ptr<char[]> block(new char[blockSize]);
  std::int64_t reported = 0;
  while (result.Bytes < size) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(blockSize, size - result.Bytes));
    const std::size_t got = ReadAt(from, block.get(), want, fromOffset + result.Bytes, what);
    WriteAllAt(to, block.get(), got, toOffset + result.Bytes, written.isEmpty() ? what : written);
    result.Crc = Crc32(result.Crc, block.get(), got);
    result.Bytes += static_cast<std::int64_t>(got);
    if (got < want) break;  // the source ended early
    if (progress && (result.Bytes - reported >= kProgressStep || result.Bytes == size)) {
      reported = result.Bytes;
      if (!progress(result.Bytes)) {
        result.Abandoned = true;
        break;
      }
    }
  }
  return result;
}
