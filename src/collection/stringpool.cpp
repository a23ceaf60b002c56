/*
 * Shares repeated texts through two layers: a map from stored bytes to finished text, and a set
 * holding one copy of each text. A byte lookup that hits skips the conversion; a miss converts,
 * interns the result and records it. Different bytes that convert to equal texts therefore still
 * share one copy.
 */
#include "collection/stringpool.h"

#include <cstring>

#include "shared/wordhash.h"

QString TStringPool::Intern(const QString& text) {
  const auto found = FTexts.constFind(text);
  if (found != FTexts.constEnd()) return *found;
  FTexts.insert(text);
  return text;
}

QString TStringPool::Text(QByteArrayView stored) {
  const std::uint64_t hash = TByteMap::HashOf(stored);
  if (const QString* found = FStored.Find(stored, hash)) return *found;
  const QString text = Intern(IniText(stored));
  FStored.Insert(stored, hash, text);
  return text;
}

std::uint64_t TStringPool::TByteMap::HashOf(QByteArrayView bytes) {
  return HashWords(bytes.data(), std::size_t(bytes.size()), [](std::uint64_t word) { return word; });
}

const QString* TStringPool::TByteMap::Find(QByteArrayView bytes, std::uint64_t hash) const {
  const std::int64_t at = FSlots.Find(hash, [&](std::uint32_t position) {
    const TEntry& entry = FEntries[position];
    // Hash and length are compared first, so memcmp runs only on likely matches and stays within
    // the entry's bytes.
    return entry.Hash == hash && entry.Length == std::uint32_t(bytes.size()) &&
           std::memcmp(FBytes.data() + entry.Start, bytes.data(), std::size_t(bytes.size())) == 0;
  });
  return at < 0 ? nullptr : &FEntries[std::size_t(at)].Value;
}

void TStringPool::TByteMap::Insert(QByteArrayView bytes, std::uint64_t hash, const QString& value) {
  // The slot is added before the entry, so size() is the new position, and a growing table asks
  // hashes only of entries already there. Start below is likewise taken before the bytes are
  // appended.
  FSlots.Add(hash, std::uint32_t(FEntries.size()), [this](std::uint32_t at) { return FEntries[at].Hash; });
  FEntries.push_back({hash, std::uint32_t(FBytes.size()), std::uint32_t(bytes.size()), value});
  FBytes.append(bytes.data(), std::size_t(bytes.size()));
}
