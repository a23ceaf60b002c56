/*
 * Searches back from the end of the file for the end record, loads the central directory it points
 * to, and turns each record into a TCentralEntry, taking values too big for 32 bits from the ZIP64
 * structures. MemberDataOffset then follows one such entry to its local header and works out where
 * the data begins. No state is kept between the calls, so both must be given the same open file
 * and its size. One bad record rejects the whole directory; no partial list is returned.
 */
#include "shared/zipcentral.h"
#include "shared/zipformat.h"

#include <algorithm>

#include <unistd.h>

namespace {

using namespace zipformat;

// The fixed parts of the records; names, extra fields and comments of varying length come after
// them.
constexpr std::size_t kEndSize = 22, kLocatorSize = 20, kEnd64Size = 56, kCentralSize = 46, kLocalSize = 30;
// No collection's directory comes near this; a larger one is read by libzip.
constexpr std::uint64_t kMaxCentral = std::uint64_t(1) << 30;

// Reads a little-endian number of `width` bytes: the bytes 50 4B give 0x4B50.
std::uint64_t Get(const unsigned char* p, int width) {
  std::uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool ReadAt(int fd, void* data, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    // pread leaves the descriptor's position alone and may return fewer bytes than asked for,
    // hence the loop. Reaching the end of the file early counts as failure.
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got <= 0) return false;
    bytes += got;
    offset += static_cast<std::uint64_t>(got);
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Replaces the 32-bit fields that point into the ZIP64 extra field (id 1) by its values.
bool ApplyZip64(const unsigned char* extra, std::size_t size, TCentralEntry& entry, bool bigSize,
                bool bigCompressed, bool bigOffset) {
  if (!bigSize && !bigCompressed && !bigOffset) return true;
  for (std::size_t at = 0; at + 4 <= size;) {
    const auto id = Get(extra + at, 2), length = Get(extra + at + 2, 2);
    if (at + 4 + length > size) return false;
    if (id == 1) {
      const unsigned char* p = extra + at + 4;
      const unsigned char* end = p + length;
      // The extra field holds only the values whose 32-bit fields were all ones, in this fixed
      // order, so `p` moves on just for those. With only the offset flagged, the offset is the
      // first 8 bytes.
      for (auto [big, field] : {std::pair{bigSize, &entry.Size}, {bigCompressed, &entry.Compressed},
                                {bigOffset, &entry.LocalOffset}}) {
        if (!big) continue;
        if (p + 8 > end) return false;
        *field = Get(p, 8);
        p += 8;
      }
      return true;
    }
    at += 4 + length;
  }
  // A flagged field without its ZIP64 value leaves the entry unusable.
  return false;
}

}  // namespace

std::optional<std::vector<TCentralEntry>> ReadCentralDirectory(int fd, std::uint64_t fileSize) {
  if (fileSize < kEndSize) return std::nullopt;
  // The end record sits in the last 22 bytes plus a comment of at most 65,535.
  const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, kEndSize + kMax16);
  const std::uint64_t tailStart = fileSize - tailSize;
  std::vector<unsigned char> tail(tailSize);
  if (!ReadAt(fd, tail.data(), tail.size(), tailStart)) return std::nullopt;
  std::size_t end = tailSize - kEndSize + 1;
  bool found = false;
  while (end-- > 0) {
    // The comment length must also reach exactly to the end of the file, so that signature bytes
    // that merely occur inside a comment are not readily taken for the record. With a 5-byte
    // comment the record starts 27 bytes before the end.
    if (Get(&tail[end], 4) == kEndSignature && end + kEndSize + Get(&tail[end + 20], 2) == tailSize) {
      found = true;
      break;
    }
  }
  if (!found || Get(&tail[end + 4], 2) != 0 || Get(&tail[end + 6], 2) != 0) return std::nullopt;
  std::uint64_t count = Get(&tail[end + 10], 2), centralSize = Get(&tail[end + 12], 4),
                centralOffset = Get(&tail[end + 16], 4);
  // A field of all ones says that the real value is in the ZIP64 end record, which is found
  // through the locator standing directly before the ordinary end record.
  if (count == kMax16 || centralSize == kMax32 || centralOffset == kMax32) {
    const std::uint64_t endAt = tailStart + end;
    if (endAt < kLocatorSize) return std::nullopt;
    unsigned char locator[kLocatorSize], end64[kEnd64Size];
    if (!ReadAt(fd, locator, sizeof locator, endAt - kLocatorSize) ||
        Get(locator, 4) != kEnd64LocatorSignature)
      return std::nullopt;
    const std::uint64_t end64At = Get(locator + 8, 8);
    if (end64At + kEnd64Size > endAt || !ReadAt(fd, end64, sizeof end64, end64At) ||
        Get(end64, 4) != kEnd64Signature)
      return std::nullopt;
    count = Get(end64 + 32, 8);
    centralSize = Get(end64 + 40, 8);
    centralOffset = Get(end64 + 48, 8);
  }
  // The count is held to what the directory can contain before `reserve` relies on it: 1000 bytes
  // have room for at most 21 records of 46.
  if (centralSize > kMaxCentral || centralOffset + centralSize > fileSize || count > centralSize / kCentralSize)
    return std::nullopt;
  std::vector<unsigned char> central(centralSize);
  if (!ReadAt(fd, central.data(), central.size(), centralOffset)) return std::nullopt;

  std::vector<TCentralEntry> entries;
  entries.reserve(count);
  std::size_t at = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (at + kCentralSize > central.size() || Get(&central[at], 4) != kCentralSignature) return std::nullopt;
    const unsigned char* p = &central[at];
    const std::size_t nameSize = Get(p + 28, 2), extraSize = Get(p + 30, 2), commentSize = Get(p + 32, 2);
    if (at + kCentralSize + nameSize + extraSize + commentSize > central.size()) return std::nullopt;
    TCentralEntry entry;
    entry.Flags = static_cast<std::uint16_t>(Get(p + 8, 2));
    entry.Method = static_cast<std::uint16_t>(Get(p + 10, 2));
    entry.Crc = static_cast<std::uint32_t>(Get(p + 16, 4));
    entry.Compressed = Get(p + 20, 4);
    entry.Size = Get(p + 24, 4);
    entry.LocalOffset = Get(p + 42, 4);
    entry.Name = QByteArray(reinterpret_cast<const char*>(p + kCentralSize), static_cast<qsizetype>(nameSize));
    if (!ApplyZip64(p + kCentralSize + nameSize, extraSize, entry, entry.Size == kMax32,
                    entry.Compressed == kMax32, entry.LocalOffset == kMax32))
      return std::nullopt;
    entries.push_back(std::move(entry));
    at += kCentralSize + nameSize + extraSize + commentSize;
  }
  return entries;
}

std::optional<std::uint64_t> MemberDataOffset(int fd, std::uint64_t fileSize, const TCentralEntry& entry) {
  unsigned char header[kLocalSize];
  if (entry.LocalOffset + kLocalSize > fileSize || !ReadAt(fd, header, sizeof header, entry.LocalOffset) ||
      Get(header, 4) != kLocalSignature || Get(header + 8, 2) != entry.Method)
    return std::nullopt;
  const std::uint64_t nameSize = Get(header + 26, 2), extraSize = Get(header + 28, 2);
  if (nameSize != static_cast<std::uint64_t>(entry.Name.size())) return std::nullopt;
  QByteArray name(static_cast<qsizetype>(nameSize), '\0');
  if (!ReadAt(fd, name.data(), nameSize, entry.LocalOffset + kLocalSize) || name != entry.Name) return std::nullopt;
  // The local header's extra field has a length of its own, which may differ from the one in the
  // central directory.
  const std::uint64_t data = entry.LocalOffset + kLocalSize + nameSize + extraSize;
  // The first test keeps the subtraction in the second from wrapping below zero.
  if (data > fileSize || entry.Compressed > fileSize - data) return std::nullopt;
  return data;
}
