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
  const qlonglong value = StripUnits(row.Size()).toLongLong(&ok);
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

namespace {

// The value of the token at `index` in MaskTokens() for one row; only the tokens a mask holds are
// worked out, which keeps a rename of thousands of files from formatting 21 values per file.
QString TokenValue(int index, const TListItem& row, const TMaskContext& context) {
  const int n = context.Position;
  const QString& name = row.FileName();
  switch (index) {
    case 0: return LeadZero(n);
    case 1: return Lead100(n);
    case 2: return name;
    case 3:
    case 4: return MaskFileExt(name);
    case 5: return MaskFileBody(name);
    case 6: return StripUnits(row.Width());
    case 7: return StripUnits(row.Height());
    case 8: return QString::number(ByteCount(row));
    case 9: return QString::number(ByteCount(row) / 1000);
    case 10: return QString::number(ByteCount(row) / 1000 / 1000);
    case 11: return QString::number(n);
    case 12: return LeadZero(n);
    case 13: return Lead100(n);
    case 14: return context.Time;
    case 15: return context.Date;
    case 16: return context.Date + QStringLiteral(" - ") + context.Time;
    case 17: return RemoveBadChars(row.Tags());
    case 18: return row.MD5();
    case 19: return RemoveBadChars(row.EntryCaption());
    case 20: return context.Section;
  }
  return QString();
}

// Case folding as QString::toCaseFolded; plain ASCII, the usual text, by a cheaper loop.
// A text with nothing to fold is shared, not copied.
QString Folded(const QString& text) {
  const qsizetype size = text.size();
  qsizetype i = 0;
  for (; i < size; ++i) {
    const char16_t u = text[i].unicode();
    if (u >= 0x80) return text.toCaseFolded();
    if (u >= 'A' && u <= 'Z') break;
  }
  if (i == size) return text;
  QString folded = text;
  QChar* data = folded.data();
  for (; i < size; ++i) {
    const char16_t u = data[i].unicode();
    if (u >= 0x80) return text.toCaseFolded();
    if (u >= 'A' && u <= 'Z') data[i] = QChar(u + ('a' - 'A'));
  }
  return folded;
}

// The tokens, folded once.
const QStringList& FoldedTokens() {
  static const QStringList folded = [] {
    QStringList list;
    for (const QString& token : MaskTokens()) list << Folded(token);
    return list;
  }();
  return folded;
}

// Where `token` first occurs in `text` from `from` on, or -1: what QString::indexOf gives. Every
// token begins with "#", so only the places of that one character need a closer look.
qsizetype FindToken(QStringView text, QStringView token, qsizetype from) {
  const qsizetype last = text.size() - token.size();
  const QChar second = token[1];
  for (qsizetype at = text.indexOf(u'#', from); at >= 0 && at <= last; at = text.indexOf(u'#', at + 1))
    if (text[at + 1] == second && text.sliced(at, token.size()) == token) return at;
  return -1;
}

}  // namespace

QString ExpandTokenMask(const QString& mask, const TListItem& row, const TMaskContext& context) {
  return TTokenMask(mask).Expand(row, context);
}

TTokenMask::TTokenMask(const QString& mask)
    : FMask(mask),
      FFolded(Folded(mask)),  // folding maps each UTF-16 unit to one: positions agree
      FFirstToken(static_cast<int>(FoldedTokens().size())) {
  // Until a token is replaced the text is the mask's, the same for every row.
  const QStringList& tokens = FoldedTokens();
  for (int i = 0; i < tokens.size(); ++i) {
    FFirstAt = FindToken(FFolded, tokens[i], 0);
    if (FFirstAt >= 0) {
      FFirstToken = i;
      break;
    }
  }
}

QString TTokenMask::Expand(const TListItem& row, const TMaskContext& context) const {
  // Tokens match ignoring case: the text is searched folded, and its folded copy is kept beside it
  // as values are put in, so that nothing is folded twice.
  const QStringList& tokens = FoldedTokens();
  QString result = FMask;
  QString search = FFolded;
  for (int i = FFirstToken; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    qsizetype at = i == FFirstToken ? FFirstAt : FindToken(search, token, 0);
    if (at < 0) continue;
    const QString value = TokenValue(i, row, context);
    const QString foldedValue = Folded(value);
    // Replaced in place; the search goes on after the value put in, through the text that
    // followed the token, so a value is never searched for the token it replaced.
    for (; at >= 0; at = FindToken(search, token, at + value.size())) {
      result.replace(at, token.size(), value);
      search.replace(at, token.size(), foldedValue);
    }
  }
  return result;
}
