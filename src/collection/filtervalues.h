#pragma once
// What the filter tree lists and what a filter or a search tests on one entry row, as functions
// over plain inputs. A build over 100,000 entries adds a million or so pieces, so the pieces are
// walked as views of the stored text and only a value seen for the first time is copied.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

#include "collection/slottable.h"

struct TListItem;

// The values found for one list of the filter tree: each value once, ignoring case (a to z),
// spelled as it was first found. An open-addressing table of positions, with each value's hash
// beside it and all values' characters in one block, so that the million or so lookups of a
// build stay within a few pages of memory instead of visiting thousands of separate strings.
class TFilterValueSet {
 public:
  // True when the value was new and is now held.
  bool Add(QStringView value);
  int Count() const { return int(FValues.size()); }
  // In the order first found.
  QStringList Values() const;
  // In the order the tree shows them (SortFilterValues).
  QStringList Sorted() const;

 private:
  struct TValue {
    std::size_t Hash;             // ignoring case
    std::uint32_t Start, Length;  // in FChars
  };
  QStringView ValueAt(std::uint32_t index) const;
  TSlotTable FSlots;  // positions in FValues
  std::vector<TValue> FValues;
  std::vector<char16_t> FChars;
};

// Alphabetical ignoring case (a to z); values that differ only in case in a stable, exact order.
void SortFilterValues(QStringList& values);

// Characters below code 33 trimmed from both ends, as list items are trimmed.
inline QStringView TrimmedView(QStringView text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() < 33) ++first;
  while (last > first && text[last - 1].unicode() < 33) --last;
  return text.mid(first, last - first);
}

// Calls `piece` with each piece of a comma list exactly as SplitToList gives them (none for an
// empty text; only the empty piece after a trailing comma dropped), trimmed.
template <typename F>
void ForEachTrimmedPiece(QStringView list, F&& piece) {
  if (list.isEmpty()) return;
  qsizetype start = 0;
  for (;;) {
    const qsizetype comma = list.indexOf(u',', start);
    if (comma < 0) {
      if (start < list.size()) piece(TrimmedView(list.mid(start)));
      return;
    }
    piece(TrimmedView(list.mid(start, comma - start)));
    start = comma + 1;
  }
}

// The value lists of the filter tree's four value roots.
struct TFilterValues {
  TFilterValueSet Featured, Keywords, Publishers, Tags;
  // One entry's values: featured values and keywords as its entry section stores them,
  // publisher and tags as its row holds them.
  void AddEntry(QStringView featured, QStringView keywords, QStringView publisher, QStringView tags);
};

// Featured values and keywords: the trimmed pieces as stored.
void CollectCommaValues(TFilterValueSet& set, QStringView list);
// Tags: the trimmed pieces upper-cased (a to z).
void CollectTags(TFilterValueSet& set, QStringView tags);
// A publisher counts when it is not blank; it is kept untrimmed.
void CollectPublisher(TFilterValueSet& set, QStringView publisher);

// How many pieces of a comma list equal `value` once trimmed, and for tags also upper-cased,
// the same way the tree built its texts. A row is listed once per such piece.
int CountMatchingPieces(QStringView list, QStringView value, bool tags);

// Rating bands of the filter tree, by node code: Low 1-4, Medium 5-7, High 8 and above,
// Unrated 0. Another code holds no rating.
bool RatingInBand(int code, int rating);
// The filter label of a band; empty for another code.
QString RatingBandCaption(int code);

// True when `text` with a-z upper-cased contains `upperNeedle` (already upper-cased the same way).
bool ContainsAsciiUpper(QStringView text, QStringView upperNeedle);
// The find box's test: file name, folder, description, tags or caption of the row.
bool FindMatchesRow(const TListItem& row, QStringView upperNeedle);
// Asks the processor to fetch, ahead of FindMatchesRow, the row's file name and the places of
// the texts it searches, or (`fields`, once those are in) the texts themselves. Every row's texts lie apart in
// memory, so a search over many rows otherwise waits on memory at each one.
void PrefetchFindText(const TListItem& row, bool fields);
