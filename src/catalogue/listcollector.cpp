#include "catalogue/listcollector.h"

#include "shared/textutils.h"

namespace {

char16_t UpperAscii(char16_t u) { return (u >= 'a' && u <= 'z') ? char16_t(u - ('a' - 'A')) : u; }

QStringView TrimmedView(QStringView text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() < 33) ++first;
  while (last > first && text[last - 1].unicode() < 33) --last;
  return text.mid(first, last - first);
}

}  // namespace

std::size_t TListCollector::Hash::operator()(QStringView text) const {
  std::size_t hash = 1469598103934665603ull;
  for (QChar c : text) hash = (hash ^ UpperAscii(c.unicode())) * 1099511628211ull;
  return hash;
}

bool TListCollector::Equal::operator()(QStringView a, QStringView b) const {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i].unicode()) != UpperAscii(b[i].unicode())) return false;
  return true;
}

TListCollector::TListCollector(QStringList& list) : FList(list) {
  FSeen.reserve(list.size());
  for (const QString& item : list) FSeen.insert(item);
}

void TListCollector::Add(QStringView value, bool upper) {
  if (value.isEmpty() || FSeen.find(value) != FSeen.end()) return;
  const QString text = upper ? AsciiUpper(value.toString()) : value.toString();
  FSeen.insert(text);
  FList.append(text);
}

void TListCollector::AddPieces(const QString& text, bool upper) {
  if (text.isEmpty() || text == FLastPieces) return;
  FLastPieces = text;
  const QStringView all(text);
  qsizetype start = 0;
  while (start <= all.size()) {
    qsizetype comma = all.indexOf(QLatin1Char(','), start);
    if (comma < 0) comma = all.size();
    Add(TrimmedView(all.mid(start, comma - start)), upper);
    start = comma + 1;
  }
}
