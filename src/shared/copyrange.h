#pragma once
// Copying a stretch of one open file into another while taking the CRC-32 of the bytes: the
// ZIP writer and reader move stored members this way. Each block is read once into a buffer
// that stays in the processor's cache, summed there and written from there, so every byte
// crosses memory no more often than in a plain file copy.

#include <QString>

#include <cstdint>
#include <functional>

#include <sys/types.h>

// Called with the number of bytes copied so far; returning false abandons the copy.
using TCopyProgress = std::function<bool(std::int64_t)>;

struct TCopiedRange {
  std::int64_t Bytes = 0;  // copied; less than asked when the source ended early
  std::uint32_t Crc = 0;   // of the bytes copied
  bool Abandoned = false;
};

// Copies `size` bytes from `from` at `fromOffset` to `to` at `toOffset` (neither file's position
// moves). Raises EInOutError naming `what` when reading fails, and `written` (when given, else
// `what`) when writing fails.
TCopiedRange CopyRange(int from, off_t fromOffset, int to, off_t toOffset, std::int64_t size,
                       const QString& what, const TCopyProgress& progress = {},
                       const QString& written = QString());

// Writes all of `size` bytes at the file's position; raises EInOutError naming `what`.
void WriteAll(int fd, const void* data, std::size_t size, const QString& what);
// The same at `offset`, leaving the position alone.
void WriteAllAt(int fd, const void* data, std::size_t size, off_t offset, const QString& what);
// Raises EInOutError with `what` and the system's text for the current errno.
[[noreturn]] void RaiseSystemError(const QString& what);
