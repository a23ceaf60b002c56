#include "collection/textunits.h"

#include <algorithm>

#include "shared/textutils.h"

namespace {

bool IsAscii(QChar c) { return c.unicode() < 0x80; }

// Removes every `needle` (lower-case ASCII) from an ASCII text, ignoring case, left to right
// without looking again at what a removal joins: what QString::remove does with such a text,
// without building a case-folding search for a word of a few letters.
void RemoveAsciiIgnoringCase(QString& text, QLatin1StringView needle) {
  const qsizetype n = needle.size();
  const qsizetype size = text.size();
  QChar* data = text.data();
  qsizetype dst = 0;
  for (qsizetype src = 0; src < size;) {
    qsizetype k = 0;
    while (k < n && src + k < size) {
      char16_t c = data[src + k].unicode();
      if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
      if (c != char16_t(needle[k].unicode())) break;
      ++k;
    }
    if (k == n) {
      src += n;
    } else {
      data[dst++] = data[src++];
    }
  }
  text.truncate(dst);
}

}  // namespace

QString StripUnits(const QString& text) {
  // A plain number, as most stored texts are, has nothing to strip.
  if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return text;
  // Each removal works on the result of the one before, left to right, ignoring case.
  QString result = text;
  if (std::all_of(text.cbegin(), text.cend(), IsAscii)) {
    // The shown texts ("1,234 bytes", "640px"): no other letter folds to one of these words.
    RemoveAsciiIgnoringCase(result, QLatin1StringView(","));
    RemoveAsciiIgnoringCase(result, QLatin1StringView("bytes"));
    RemoveAsciiIgnoringCase(result, QLatin1StringView("px"));
  } else {
    result.remove(QLatin1Char(','));
    result.remove(QStringLiteral("bytes"), Qt::CaseInsensitive);
    result.remove(QStringLiteral("px"), Qt::CaseInsensitive);
  }
  return TrimControl(result);
}
