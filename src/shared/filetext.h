#pragma once
// Text as the suite's files hold it. Files written by this suite are UTF-8, but collections,
// settings and lists written by older tools hold the Western 8-bit code page (windows-1252), and
// both may meet in one file. Each piece (a value, a key, a name, a list line) is read on its
// own: as UTF-8 when it is valid UTF-8, else as windows-1252. New text is always written as
// UTF-8; text that reads the same as what is stored keeps the stored bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstring>

// Plain ASCII, the usual content, needs no decoding at all; eight bytes are tested at a time.
inline bool IsAsciiBytes(const char* bytes, qsizetype size) {
  std::uint64_t all = 0;
  qsizetype i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    all |= word;
  }
  for (; i < size; ++i) all |= static_cast<unsigned char>(bytes[i]);
  return (all & 0x8080808080808080ull) == 0;
}

// The text of one piece of a file. A byte-order mark inside it is text like any other and stays.
QString DecodeFileText(QByteArrayView bytes);

// Bytes that are not valid UTF-8, re-encoded as the UTF-8 of their windows-1252 reading; a
// null array for bytes that are valid UTF-8 (they need no re-encoding).
QByteArray LegacyBytesAsUtf8(QByteArrayView bytes);

// Whether `stored` reads as the text whose UTF-8 bytes are `utf8`.
bool ReadsAsUtf8(QByteArrayView stored, QByteArrayView utf8);

