#pragma once
// Adds values to one of the suite-wide lists (tags, featured values, keywords, publishers)
// unless the list already holds them, ASCII case ignored. Loading a collection offers every
// value of every entry, most of them known already, so the test must be cheap: the pieces are
// looked up as they stand in the text (no copy), in a flat table of hashes whose texts sit
// side by side in one buffer.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

class TListCollector {
 public:
  explicit TListCollector(QStringList& list);
  // Appends `value` (upper-cased first when `upper`) unless it is empty or the list holds it.
  void Add(QStringView value, bool upper = false);
  // Splits `text` at "," and adds each piece trimmed of characters below code 33.
  void AddPieces(const QString& text, bool upper);

 private:
  struct Slot {
    std::uint64_t Hash = 0;
    std::uint32_t Offset = 0;  // of the upper-cased text in FTexts
    std::uint32_t Length = 0;  // 0: the slot is free (empty values are never held)
  };
  bool Contains(QStringView value, std::uint64_t hash) const;
  void Remember(QStringView value, std::uint64_t hash);

  QStringList& FList;
  std::vector<Slot> FSlots;  // open addressing, at most half full
  std::size_t FCount = 0;
  std::u16string FTexts;
  QString FLastPieces;  // neighbouring entries often carry the same list
};

// The main window's four suite-wide lists, collected into for the length of one command (one
// set for a whole collection load, not one per section).
struct TGlobalListCollectors {
  TGlobalListCollectors(QStringList& tags, QStringList& featured, QStringList& keywords, QStringList& publishers)
      : Tags(tags), Featured(featured), Keywords(keywords), Publishers(publishers) {}
  TListCollector Tags, Featured, Keywords, Publishers;
};
