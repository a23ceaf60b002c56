#include "collection/textunits.h"

#include "shared/textutils.h"

QString StripUnits(const QString& text) {
  QString result = ReplaceTextAll(text, QStringLiteral(","), QString());
  result = ReplaceTextAll(result, QStringLiteral("bytes"), QString());
  result = ReplaceTextAll(result, QStringLiteral("px"), QString());
  return TrimControl(result);
}
