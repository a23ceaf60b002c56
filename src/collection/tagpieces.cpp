/*
 * Splits comma lists into trimmed pieces and gathers them, in capitals, into one list without
 * repeats.
 */
#include "collection/tagpieces.h"

#include <QSet>

#include "shared/textutils.h"

QStringList CommaPieces(const QString& text) {
  QStringList pieces;
  for (const QString& piece : text.split(QLatin1Char(','))) {
    const QString trimmed = TrimControl(piece);
    if (!trimmed.isEmpty()) pieces << trimmed;
  }
  return pieces;
}

QStringList TagsOf(const QStringList& texts) {
  QStringList tags;
  QSet<QString> held;
  for (const QString& text : texts)
    for (const QString& piece : CommaPieces(text)) {
      // Capitals come before the repeat test: "red, Blue" and "Red" give RED, BLUE. The set
      // answers that test; the list keeps the order.
      const QString tag = AsciiUpper(piece);
      if (held.contains(tag)) continue;
      held.insert(tag);
      tags << tag;
    }
  return tags;
}
