#pragma once
// The entries of an open collection, each held once. A row lives in a cell that every view
// showing it holds a handle to, so a change made through one view is the change every view
// shows, and a row lives as long as one view holds it. The store is where the views of one
// collection get their rows and hear of each other's changes.

#include <QObject>

#include "collection/entryrow.h"

#include <cstdint>
#include <utility>

// One entry's row, the number of handles to it and the stamp of its last change. The stamp is
// read by the views that hold the row: see TListItems::Revision.
struct TEntryCell {
  TListItem Row;
  std::uint32_t Refs = 0;
  std::uint32_t Stamp = 0;
};

// A handle to a shared row; an empty handle holds none.
class TEntryRef {
 public:
  TEntryRef() = default;
  explicit TEntryRef(TEntryCell* cell) : FCell(cell) { Hold(); }
  TEntryRef(const TEntryRef& other) : FCell(other.FCell) { Hold(); }
  TEntryRef(TEntryRef&& other) noexcept : FCell(other.FCell) { other.FCell = nullptr; }
  TEntryRef& operator=(TEntryRef other) noexcept {
    std::swap(FCell, other.FCell);
    return *this;
  }
  ~TEntryRef() { Release(); }

  TEntryCell* Cell() const { return FCell; }
  TListItem& Row() const { return FCell->Row; }
  explicit operator bool() const { return FCell != nullptr; }
  bool operator==(const TEntryRef& other) const { return FCell == other.FCell; }

 private:
  void Hold() {
    if (FCell) ++FCell->Refs;
  }
  void Release() {
    if (FCell && --FCell->Refs == 0) delete FCell;
  }
  TEntryCell* FCell = nullptr;
};

class TEntryStore : public QObject {
  Q_OBJECT
 public:
  explicit TEntryStore(QObject* parent = nullptr);

  // A new row of this store, holding `row`; without one, an empty row made in place.
  static TEntryRef Make(TListItem row);
  static TEntryRef Make();
  // Marks the row changed: the views holding it count a change of their rows.
  static void Touch(TEntryCell& cell);
  // Moves on with every Touch of a row of any store: while it stays, no row changed.
  static std::uint32_t Clock();

  // Said by a view whose rows changed in place; every view of the store repaints, as it may
  // show the same rows.
  void TellRowsChanged() { emit RowsChanged(); }

 signals:
  void RowsChanged();
};
