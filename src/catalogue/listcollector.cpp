/*
 * Keeps a string list free of duplicates by pairing it with a hash table built from the list's
 * contents at construction. Text enters whole through Add or comma-separated through AddPieces,
 * and both end in one Contains test, followed by Remember and the append for a new value. The
 * table is not told of changes made to the list elsewhere, so while a collector is in use the list
 * should grow only through it, and it must outlive the collector.
 */
#include "catalogue/listcollector.h"

#include "shared/textutils.h"

namespace {

char16_t UpperAscii(char16_t u) { return (u >= 'a' && u <= 'z') ? char16_t(u - ('a' - 'A')) : u; }

std::uint64_t HashIgnoringCase(QStringView text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (QChar c : text) hash = (hash ^ UpperAscii(c.unicode())) * 1099511628211ull;
  return hash;
}

QStringView TrimmedView(QStringView text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() < 33) ++first;
  while (last > first && text[last - 1].unicode() < 33) --last;
  return text.mid(first, last - first);
}

}  // namespace

TListCollector::TListCollector(QStringList& list) : FList(list) {
  // The size stays a power of two so that hash & mask can replace a modulo; 40 items need 82 slots
  // and get 128.
  std::size_t capacity = 64;
  while (capacity < std::size_t(list.size()) * 2 + 2) capacity *= 2;
  FSlots.resize(capacity);
  for (const QString& item : list) {
    if (item.isEmpty()) continue;
    const std::uint64_t hash = HashIgnoringCase(item);
    if (!Contains(item, hash)) Remember(item, hash);
  }
}

bool TListCollector::Contains(QStringView value, std::uint64_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = FSlots[i];
    // Nothing is ever removed, so a free slot ends the probe chain; the half-full limit guarantees
    // there is one and the loop ends.
    if (slot.Length == 0) return false;
    if (slot.Hash != hash || slot.Length != std::uint32_t(value.size())) continue;
    const char16_t* held = FTexts.data() + slot.Offset;
    qsizetype k = 0;
    while (k < value.size() && held[k] == UpperAscii(value[k].unicode())) ++k;
    if (k == value.size()) return true;
  }
}

void TListCollector::Remember(QStringView value, std::uint64_t hash) {
  if ((FCount + 1) * 2 > FSlots.size()) {
    std::vector<Slot> old(FSlots.size() * 2);
    old.swap(FSlots);
    const std::size_t mask = FSlots.size() - 1;
    // Slots move with their stored hash and offset, so growing neither rehashes nor touches
    // FTexts.
    for (const Slot& slot : old) {
      if (slot.Length == 0) continue;
      std::size_t i = slot.Hash & mask;
      while (FSlots[i].Length != 0) i = (i + 1) & mask;
      FSlots[i] = slot;
    }
  }
  const std::size_t mask = FSlots.size() - 1;
  std::size_t i = hash & mask;
  while (FSlots[i].Length != 0) i = (i + 1) & mask;
  // The offset is taken before the text is appended, so it marks where this value will start.
  FSlots[i] = {hash, std::uint32_t(FTexts.size()), std::uint32_t(value.size())};
  for (QChar c : value) FTexts.push_back(UpperAscii(c.unicode()));
  ++FCount;
}

void TListCollector::Add(QStringView value, bool upper) {
  if (value.isEmpty()) return;
  const std::uint64_t hash = HashIgnoringCase(value);
  if (Contains(value, hash)) return;
  Remember(value, hash);
  FList.append(upper ? AsciiUpper(value.toString()) : value.toString());
}

void TListCollector::AddPieces(const QString& text, bool upper) {
  if (text.isEmpty() || text == FLastPieces) return;
  FLastPieces = text;
  const QStringView all(text);
  qsizetype start = 0;
  // With "a," the last pass starts at the text's end and yields an empty piece, which Add ignores.
  while (start <= all.size()) {
    qsizetype comma = all.indexOf(QLatin1Char(','), start);
    if (comma < 0) comma = all.size();
    Add(TrimmedView(all.mid(start, comma - start)), upper);
    start = comma + 1;
  }
}
