/*
 * Turns a report row into one line of comma-separated text. MissWrongCsvLine sets the column order
 * and sends each value through CsvField before joining, so the commas outside quotes are
 * separators only.
 */
#include "dialogs/misswrongcsv.h"

#include "collection/entryrow.h"
#include "shared/pathutils.h"

QString CsvField(const QString& value, bool alwaysQuoted) {
  const bool quoted = alwaysQuoted || value.contains(QLatin1Char(',')) ||
                      value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\r')) ||
                      value.contains(QLatin1Char('\n'));
  if (!quoted) return value;
  QString field = value;
  // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
  // a"b becomes "a""b".
  field.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + field + QLatin1Char('"');
}

QString MissWrongCsvLine(const TListItem& row) {
  // Sub-items of a report row: 0 path, 1 size, 2 width, 3 height, 4 MD5, 5 section, 6 notes.
  QStringList fields;
  fields << CsvField(AppendBackslash(SubItem(row, 0)) + row.FileName(), true);
  for (int sub = 1; sub <= 5; ++sub) fields << CsvField(SubItem(row, sub), false);
  // An empty note still writes a pair of quotes, while an empty size leaves nothing between its
  // commas.
  fields << CsvField(SubItem(row, 6), true);
  return fields.join(QLatin1Char(','));
}
