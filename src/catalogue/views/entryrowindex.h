#pragma once
// Where an entry's row stands in an entry view, by its section name and GUID (ignoring ASCII
// case), found in constant time: a command that changes 1,000 rows would otherwise search the
// 100,000 rows of the all-entries view once per row.
//
// The index is attached to a view's rows and kept by their signals: a row changed is indexed
// again, rows inserted, removed, reordered or reset make it rebuild at the next look-up (so
// removing many rows costs one rebuild, not one shift each). Every hit is checked
// against the row itself. A row changed through another view sharing it sends this view no
// signal: a key missing after any row changed since the last build makes the index rebuild
// once, and a key it still does not hold is searched row by row.

#include <QObject>
#include <QString>

#include <cstdint>
#include <unordered_map>

class TListItems;

class TEntryRowIndex : public QObject {
  Q_OBJECT
 public:
  // The index of these rows, attached at the first call and living as long as they do.
  static TEntryRowIndex& Of(TListItems& items);
  // The first row of this entry, -1 when there is none.
  int Find(const QString& section, const QString& guid);

 private:
  explicit TEntryRowIndex(TListItems& items);
  static std::uint64_t Key(const QString& section, const QString& guid);
  bool Holds(int row, const QString& section, const QString& guid) const;
  int Search(const QString& section, const QString& guid) const;
  void Build();
  void RowsChanged(int first, int last);

  TListItems& FItems;
  std::unordered_map<std::uint64_t, int> FRows;  // key -> first row holding it
  bool FStale = true;
  std::uint32_t FBuiltAt = 0;  // the rows' clock (TEntryStore::Clock) when last built
};
