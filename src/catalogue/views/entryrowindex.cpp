/*
 * Finds an entry's row by section and GUID through a hash map from key to row number. Signals of
 * the list patch the map or mark it stale, and Find rebuilds it on demand. A row from the map is
 * checked against its texts before use, so an outdated map costs time rather than giving a wrong
 * row.
 */
#include "catalogue/views/entryrowindex.h"

#include "collection/entryrow.h"
#include "collection/entrystore.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// FNV-1a over the UTF-16 units, a-z folded to A-Z: the same key for texts SameTextAscii
// calls equal. Two keys that collide only cost a search; a hit is always checked.
void Mix(std::uint64_t& hash, const QString& text) {
  for (const QChar c : text) {
    char16_t unit = c.unicode();
    if (unit >= u'a' && unit <= u'z') unit = char16_t(unit - (u'a' - u'A'));
    hash = (hash ^ unit) * 1099511628211ull;
  }
}

// Above this many rows a change is cheaper to answer by one rebuild.
constexpr int kRowsChangedOneByOne = 64;

}  // namespace

// The index is a direct child of the list, so later calls find the same one and the list deletes
// it.
TEntryRowIndex& TEntryRowIndex::Of(TListItems& items) {
  if (auto* index = items.findChild<TEntryRowIndex*>(QString(), Qt::FindDirectChildrenOnly)) return *index;
  return *new TEntryRowIndex(items);
}

TEntryRowIndex::TEntryRowIndex(TListItems& items) : QObject(&items), FItems(items) {
  // Only a mark is set here: however many signals arrive, the next Find rebuilds once.
  const auto stale = [this] { FStale = true; };
  connect(&items, &QAbstractItemModel::rowsInserted, this, stale);
  connect(&items, &QAbstractItemModel::rowsMoved, this, stale);
  connect(&items, &QAbstractItemModel::layoutChanged, this, stale);
  connect(&items, &QAbstractItemModel::modelReset, this, stale);
  connect(&items, &QAbstractItemModel::rowsRemoved, this, stale);
  connect(&items, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top, const QModelIndex& bottom) { RowsChanged(top.row(), bottom.row()); });
}

std::uint64_t TEntryRowIndex::Key(const QString& section, const QString& guid) {
  std::uint64_t hash = 14695981039346656037ull;
  Mix(hash, guid);
  hash = (hash ^ 0xFFFFu) * 1099511628211ull;  // no unit of a text: "AB"+"C" differs from "A"+"BC"
  Mix(hash, section);
  return hash;
}

bool TEntryRowIndex::Holds(int row, const QString& section, const QString& guid) const {
  if (row < 0 || row >= FItems.Count()) return false;
  const TListItem& item = FItems[row];
  return SameTextAscii(item.GUID(), guid) && SameTextAscii(item.Section(), section);
}

int TEntryRowIndex::Search(const QString& section, const QString& guid) const {
  for (int i = 0; i < FItems.Count(); ++i)
    if (Holds(i, section, guid)) return i;
  return -1;
}

void TEntryRowIndex::Build() {
  FRows.clear();
  FRows.reserve(FItems.Count());
  // Of duplicates in rows 3 and 8 the map keeps 3, since try_emplace leaves an existing key alone.
  for (int i = 0; i < FItems.Count(); ++i)
    FRows.try_emplace(Key(SubItem(FItems[i], entryrow::kSection), SubItem(FItems[i], entryrow::kGUID)), i);
  FStale = false;
  FBuiltAt = TEntryStore::Clock();
}

int TEntryRowIndex::Find(const QString& section, const QString& guid) {
  if (FStale) Build();
  const std::uint64_t key = Key(section, guid);
  const auto found = FRows.find(key);
  if (found != FRows.end() && Holds(found->second, section, guid)) return found->second;
  // With the clock unchanged since the last build a miss goes straight to the search, so repeated
  // misses do not each rebuild the map.
  if (FBuiltAt != TEntryStore::Clock()) {
    Build();
    const auto again = FRows.find(key);
    if (again != FRows.end() && Holds(again->second, section, guid)) return again->second;
  }
  // This also serves entries whose keys collide: the map holds one row per key, and the row found
  // takes the slot.
  const int row = Search(section, guid);
  if (row >= 0) FRows[key] = row;
  return row;
}

void TEntryRowIndex::RowsChanged(int first, int last) {
  if (FStale) return;
  // Rows 0 to 63 differ by 63 and are patched; rows 0 to 64 differ by 64 and wait for a rebuild.
  if (last - first >= kRowsChangedOneByOne) {
    FStale = true;
    return;
  }
  // The key a row had before its change stays in the map; Holds rejects it at lookup.
  for (int row = first; row <= last && row < FItems.Count(); ++row) {
    const QString section = SubItem(FItems[row], entryrow::kSection);
    const QString guid = SubItem(FItems[row], entryrow::kGUID);
    int& at = FRows.try_emplace(Key(section, guid), row).first->second;
    // The first row holding the key keeps it.
    if (at > row || !Holds(at, section, guid)) at = row;
  }
}
