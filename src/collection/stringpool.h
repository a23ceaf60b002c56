#pragma once
// Hands out one shared copy of texts that repeat across thousands of rows (folders, colour
// names, ratings, picture sizes), so 100,000 rows do not hold 100,000 copies of the same few
// texts, and remembers how a stored value was turned into its row text. Stored values are
// looked up by their bytes in the file, so a repeated value is never converted again.

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "collection/slottable.h"
#include "shared/bigini.h"

class TStringPool {
 public:
  QString Intern(const QString& text);
  // The text of the stored bytes (as TBigIniFile reads it), shared.
  QString Text(QByteArrayView stored);
  // The row text that `make` makes from the text of `stored`, made once per distinct stored
  // value and kind (0 or 1).
  template <typename Make>
  QString Derived(int kind, QByteArrayView stored, Make make) {
    TByteMap& memo = FDerived[kind];
    const std::uint64_t hash = TByteMap::HashOf(stored);
    if (const QString* found = memo.Find(stored, hash)) return *found;
    const QString made = Intern(make(IniText(stored)));
    memo.Insert(stored, hash, made);
    return made;
  }

 private:
  // Bytes to texts: an open-addressing table of positions, the keys' bytes side by side in one
  // block, so that the hundreds of thousands of lookups of a load touch few pages.
  class TByteMap {
   public:
    static std::uint64_t HashOf(QByteArrayView bytes);
    // Valid until the next Insert.
    const QString* Find(QByteArrayView bytes, std::uint64_t hash) const;
    // The caller has found the bytes missing.
    void Insert(QByteArrayView bytes, std::uint64_t hash, const QString& value);

   private:
    struct TEntry {
      std::uint64_t Hash;
      std::uint32_t Start, Length;  // in FBytes
      QString Value;
    };
    TSlotTable FSlots;  // positions in FEntries
    std::vector<TEntry> FEntries;
    std::string FBytes;
  };

  QSet<QString> FTexts;
  TByteMap FStored;
  TByteMap FDerived[2];
};
