#pragma once
// Where an entry's row stands in an entry view, by its section name and GUID (ignoring ASCII
// case), found in constant time: a command that changes 1,000 rows would otherwise search the
// 100,000 rows of the all-entries view once per row.
//
// The index is attached to a view's rows and kept by their signals: a row changed is indexed
// again, rows inserted, removed, reordered or reset make it rebuild at the next look-up (so
// removing many rows costs one rebuild, not one shift each). Every hit is checked
// against the row itself, and a key it does not hold is searched row by row, so a row changed
// in place without a signal is still found.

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
};
