#include "shared/textutils.h"

#include <QByteArray>
#include <QUuid>

namespace {

// The characters stripped from names. The ASCII ones are the punctuation that breaks file names,
// masks and web addresses. Above ASCII the old list held every byte 128-255 that the Western
// Windows code page defines; those bytes are not characters here, so both readings of them are
// removed: the Latin-1 code points U+0080..U+00FF (less the five undefined ones) and the
// typographic characters that the code page puts at 0x80..0x9F. Everything else stays, so names
// in other scripts survive intact.
bool IsBadChar(char16_t c) {
  if (c < 0x80) {
    static constexpr char16_t kAscii[] = u"\x1f!\"#$%&'()*+,-/:<>?{|}~\x7f";
    for (const char16_t* p = kAscii; *p; ++p)
      if (*p == c) return true;
    return false;
  }
  if (c <= 0xFF) return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
  static constexpr char16_t kCodePage[] = {
      0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
      0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  for (char16_t b : kCodePage)
    if (b == c) return true;
  return false;
}

// Commas between groups of three digits counted from the right; a leading minus stays in front.
QString GroupThousands(const QString& text) {
  if (text.size() < 4) return text;
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString digits = negative ? text.mid(1) : text;
  QString out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
    out += digits[i];
  }
  return negative ? QStringLiteral("-") + out : out;
}

inline bool IsTrimmed(QChar c) { return c.unicode() < 33; }

}  // namespace

QString ReplaceTextAll(const QString& text, const QString& find, const QString& replace) {
  if (find.isEmpty() || text.isEmpty()) return text;
  // Case folding maps each UTF-16 unit to one unit, so match positions in the folded text are
  // positions in the original text as well.
  QString result;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
    if (at < 0 && from == 0) return text;  // nothing to replace: the text shared, not copied
    if (at < 0) break;
    result += QStringView(text).mid(from, at - from);
    result += replace;
    from = at + find.size();
  }
  result += QStringView(text).mid(from);
  return result;
}

QString RemoveBadChars(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!IsBadChar(c.unicode())) out += c;
  return out;
}

void SplitToList(QStringList& list, const QString& text, QChar delimiter) {
  if (text.isEmpty()) return;
  list = text.split(delimiter, Qt::KeepEmptyParts);
  // Only the empty piece after a trailing delimiter is dropped; the text is not empty, so the
  // split gives at least one piece.
  if (list.last().isEmpty()) list.removeLast();
}

QString FormatThousands(std::int64_t value) { return GroupThousands(QString::number(value)); }

QString FormatThousandsStr(const QString& text) { return GroupThousands(text); }

QString TrimCopy(const QString& text, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > text.size()) return QString();
  return TrimControl(text.mid(index - 1, count));
}

QString UrlEncode(const QString& text, bool spaceAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const QByteArray bytes = text.toUtf8();
  QString out;
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
      out += QLatin1Char(ch);
    } else if (b == ' ') {
      out += spaceAsPlus ? QStringLiteral("+") : QStringLiteral("%20");
    } else {
      out += QLatin1Char('%');
      out += QLatin1Char(kHex[b >> 4]);
      out += QLatin1Char(kHex[b & 15]);
    }
  }
  return out;
}

QString CreateGUIDString() {
  return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString AsciiUpper(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') c = QChar(char16_t(u - 32));
  }
  return out;
}

bool SameTextAscii(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

QString TrimControl(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  if (first == 0 && last == text.size()) return text;
  return text.mid(first, last - first);
}
