/*
 * Reads the bytes of one named section from an ELF file of either word size and byte order.
 * ReadElfSection picks the layout from the identification bytes, loads the section table and the
 * name table, then compares names entry by entry; Reader does the bounds checks and the byte
 * swapping. An empty result stands for failure, a section not found and a section without content
 * alike.
 */
#include "platform/elfsection.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

// Offsets and sizes of the fields this reader needs, for the 32-bit and the 64-bit layout.
struct ElfLayout {
  int headerSize, shoff, shoffSize, shentsize, shnum, shstrndx;
  int entrySize, nameAt, typeAt, offsetAt, sizeAt, fieldSize, linkAt;
};
constexpr ElfLayout kElf32 = {52, 32, 4, 46, 48, 50, 40, 0, 4, 16, 20, 4, 24};
constexpr ElfLayout kElf64 = {64, 40, 8, 58, 60, 62, 64, 0, 4, 24, 32, 8, 40};
constexpr quint32 kNoBits = 8;
constexpr quint16 kExtendedIndex = 0xffff;
// Bounds the table size: with a 16-bit entry size, count times entry size stays far below the
// 64-bit limit.
constexpr quint64 kMaxSections = 1u << 20;

class Reader {
 public:
  Reader(QFile& file, bool bigEndian) : file_(file), big_(bigEndian) {}

  bool Read(quint64 offset, qint64 size, QByteArray& out) {
    // Compares with the bytes left instead of adding offset and size, which could wrap. In a file
    // of 100 bytes, offset 90 leaves 10, so a size of 20 is refused before memory is taken for it.
    if (size < 0 || offset > quint64(file_.size()) || quint64(size) > quint64(file_.size()) - offset)
      return false;
    if (!file_.seek(qint64(offset))) return false;
    out = file_.read(size);
    return out.size() == size;
  }

  quint64 Field(const QByteArray& bytes, int at, int size) const {
    if (at + size > bytes.size()) return 0;
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    switch (size) {
      case 2: return big_ ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
      case 4: return big_ ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
      default: return big_ ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
    }
  }

 private:
  QFile& file_;
  bool big_;
};

}  // namespace

QByteArray ReadElfSection(const QString& fileName, const QByteArray& name, qint64 maxSize) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray ident = file.read(16);
  if (ident.size() != 16 || !ident.startsWith("\x7f" "ELF")) return {};
  // Byte 4 tells 32-bit (1) from 64-bit (2) files and byte 5 little-endian (1) from big-endian
  // (2); other values are refused just below.
  const ElfLayout& L = ident[4] == 1 ? kElf32 : kElf64;
  if (ident[4] != 1 && ident[4] != 2) return {};
  if (ident[5] != 1 && ident[5] != 2) return {};
  Reader r(file, ident[5] == 2);

  QByteArray header;
  if (!r.Read(0, L.headerSize, header)) return {};
  const quint64 shoff = r.Field(header, L.shoff, L.shoffSize);
  const quint64 entrySize = r.Field(header, L.shentsize, 2);
  quint64 count = r.Field(header, L.shnum, 2);
  quint64 strIndex = r.Field(header, L.shstrndx, 2);
  // An offset of 0 means there is no section table. Entries may be larger than the layout needs,
  // but not smaller.
  if (shoff == 0 || entrySize < quint64(L.entrySize)) return {};

  // Files with many sections keep the real count and string-table index in section 0.
  QByteArray first;
  if (!r.Read(shoff, L.entrySize, first)) return {};
  if (count == 0) count = r.Field(first, L.sizeAt, L.fieldSize);
  if (strIndex == kExtendedIndex) strIndex = r.Field(first, L.linkAt, 4);
  if (count == 0 || count > kMaxSections || strIndex >= count) return {};

  QByteArray table;
  if (!r.Read(shoff, qint64(count * entrySize), table)) return {};
  // Steps by the file's own entry size but takes only the known fields: with entries of 64 bytes,
  // entry 3 starts at byte 192 of the table.
  auto entry = [&](quint64 i) { return table.mid(qsizetype(i * entrySize), L.entrySize); };

  const QByteArray strEntry = entry(strIndex);
  QByteArray names;
  const quint64 namesSize = r.Field(strEntry, L.sizeAt, L.fieldSize);
  if (namesSize > (16u << 20) ||
      !r.Read(r.Field(strEntry, L.offsetAt, L.fieldSize), qint64(namesSize), names))
    return {};

  // Entry 0 is reserved by the format and names no section.
  for (quint64 i = 1; i < count; ++i) {
    const QByteArray e = entry(i);
    const quint64 at = r.Field(e, L.nameAt, 4);
    // A name offset outside the name table costs only this entry; the search goes on.
    if (at >= quint64(names.size())) continue;
    const char* start = names.constData() + at;
    // The length is capped at the end of the table, in case the last name has no terminating zero.
    const qsizetype len = qstrnlen(start, names.size() - qsizetype(at));
    if (QByteArray(start, len) != name) continue;
    const quint64 size = r.Field(e, L.sizeAt, L.fieldSize);
    // The first section with the name settles the search. One of type kNoBits takes up no bytes in
    // the file, so its offset and size must not be used for reading.
    if (r.Field(e, L.typeAt, 4) == kNoBits || size > quint64(maxSize)) return {};
    QByteArray bytes;
    if (!r.Read(r.Field(e, L.offsetAt, L.fieldSize), qint64(size), bytes)) return {};
    return bytes;
  }
  return {};
}

}  // namespace platform
