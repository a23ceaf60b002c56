#include "collection/textunits.h"

#include <algorithm>

#include "shared/textutils.h"

QString StripUnits(const QString& text) {
  // A plain number, as most stored texts are, has nothing to strip.
  if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return text;
  // Each removal works on the result of the one before, left to right, ignoring case.
  QString result = text;
  result.remove(QLatin1Char(','));
  result.remove(QStringLiteral("bytes"), Qt::CaseInsensitive);
  result.remove(QStringLiteral("px"), Qt::CaseInsensitive);
  return TrimControl(result);
}
