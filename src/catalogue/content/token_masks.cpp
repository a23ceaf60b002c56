#include "catalogue/content/token_masks.h"

#include <QLocale>

#include <cstdint>

#include "collection/textunits.h"
#include "shared/textutils.h"

namespace {

QString LeadZero(int n) { return n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

QString Lead100(int n) {
  if (n <= 9) return QStringLiteral("00") + QString::number(n);
  if (n <= 99) return QStringLiteral("0") + QString::number(n);
  return QString::number(n);
}

// A size text that is no number counts as 0 bytes rather than ending the command.
std::int64_t ByteCount(const TListItem& row) {
  bool ok = false;
  const qlonglong value = StripUnits(SubItem(row, entryrow::kSize)).toLongLong(&ok);
  return ok ? value : 0;
}

}  // namespace

const QStringList& MaskTokens() {
  static const QStringList tokens = {
      "#LeadZero#", "#Lead100#", "#FILENAME#", "#FILEEXT#",   "#EXT#",      "#FILEBODY#",
      "#WIDTH#",    "#HEIGHT#",  "#SIZE#",     "#SIZEKB#",    "#SIZEMB#",   "#COUNT#",
      "#COUNTZERO#", "#COUNT100#", "#TIME#",   "#DATE#",      "#DATETIME#", "#TAGS#",
      // The digest's token carries a percent sign; "#MD5#" in a mask stays as typed.
      "#MD%#",      "#CAPTION#", "#SECTION#",
  };
  return tokens;
}

QString MaskFileExt(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : fileName.mid(dot);
}

QString MaskFileBody(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

QString MaskTimeText(const QTime& time) {
  // The long format may end in a time-zone name, which can hold "/" (Europe/Berlin) and says
  // nothing a file name needs.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return QLocale::system().toString(time, format.trimmed()).replace(QLatin1Char(':'), QLatin1Char('-'));
}

QString MaskDateText(const QDate& date) {
  QString text = QLocale::system().toString(date, QLocale::ShortFormat);
  text.remove(QLatin1Char('/'));
  text.remove(QLatin1Char('\\'));
  return text;
}

QString ExpandTokenMask(const QString& mask, const TListItem& row, const TMaskContext& context) {
  const int n = context.Position;
  const std::int64_t bytes = ByteCount(row);
  const QString& name = row.Caption;
  const QString ext = MaskFileExt(name);
  const QString values[] = {
      LeadZero(n),
      Lead100(n),
      name,
      ext,
      ext,
      MaskFileBody(name),
      StripUnits(SubItem(row, entryrow::kWidth)),
      StripUnits(SubItem(row, entryrow::kHeight)),
      QString::number(bytes),
      QString::number(bytes / 1000),
      QString::number(bytes / 1000 / 1000),
      QString::number(n),
      LeadZero(n),
      Lead100(n),
      context.Time,
      context.Date,
      context.Date + QStringLiteral(" - ") + context.Time,
      RemoveBadChars(SubItem(row, entryrow::kTags)),
      SubItem(row, entryrow::kMD5),
      RemoveBadChars(SubItem(row, entryrow::kCaption)),
      context.Section,
  };
  const QStringList& tokens = MaskTokens();
  static_assert(std::size(values) == 21);
  QString result = mask;
  for (int i = 0; i < tokens.size(); ++i) result = ReplaceTextAll(result, tokens[i], values[i]);
  return result;
}
