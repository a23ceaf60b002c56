#pragma once
// Where each member's bytes lie inside a ZIP archive, read from its central directory, so that
// stored members can be copied out without passing through a decompressor. Only the plain
// layout every writer uses is read; anything else gives nothing, and the caller unpacks
// through libzip instead.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

struct TCentralEntry {
  QByteArray Name;  // as stored
  std::uint16_t Flags = 0, Method = 0;
  std::uint32_t Crc = 0;
  std::uint64_t Compressed = 0, Size = 0, LocalOffset = 0;
};

// The central directory of the archive open as `fd` (`fileSize` bytes), in order; nothing when
// it cannot be read as a single-disk archive whose records fit inside the file.
std::optional<std::vector<TCentralEntry>> ReadCentralDirectory(int fd, std::uint64_t fileSize);

// Where the member's data starts, from its local header; nothing when the header does not
// match the entry or the data would run past the end of the file.
std::optional<std::uint64_t> MemberDataOffset(int fd, std::uint64_t fileSize, const TCentralEntry& entry);
