#include "shared/filetext.h"

#include <QStringDecoder>

namespace {

// windows-1252 at 0x80..0x9F; the five bytes the code page leaves undefined read as the C1
// control of the same number, as the system's own conversion reads them, so that every byte
// has its own character and a re-encoded text maps back to the same bytes.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
  }
  return text;
}

}  // namespace

QString DecodeFileText(QByteArrayView bytes) {
  if (IsAsciiBytes(bytes.data(), bytes.size())) return QString::fromLatin1(bytes);
  if (!bytes.isValidUtf8()) return FromWindows1252(bytes);
  // QString::fromUtf8 would drop a leading byte-order mark.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                   QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

QByteArray LegacyBytesAsUtf8(QByteArrayView bytes) {
  if (IsAsciiBytes(bytes.data(), bytes.size()) || bytes.isValidUtf8()) return QByteArray();
  return FromWindows1252(bytes).toUtf8();
}

bool ReadsAsUtf8(QByteArrayView stored, QByteArrayView utf8) {
  if (stored == utf8) return true;
  // Valid UTF-8 reads as itself, so only legacy bytes can read as other bytes.
  const QByteArray legacy = LegacyBytesAsUtf8(stored);
  return !legacy.isNull() && legacy == utf8;
}
