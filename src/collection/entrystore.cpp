#include "collection/entrystore.h"

namespace {

// One clock for the stamps of every store, so that a row shared by views of two stores is
// still counted right. Rows are changed on the main thread only.
std::uint32_t gStampClock = 0;

}  // namespace

TEntryStore::TEntryStore(QObject* parent) : QObject(parent) {}

TEntryRef TEntryStore::Make(TListItem row) {
  auto* cell = new TEntryCell{std::move(row)};
  cell->Stamp = ++gStampClock;
  return TEntryRef(cell);
}

TEntryRef TEntryStore::Make() {
  auto* cell = new TEntryCell;
  cell->Stamp = ++gStampClock;
  return TEntryRef(cell);
}

void TEntryStore::Touch(TEntryCell& cell) { cell.Stamp = ++gStampClock; }

std::uint32_t TEntryStore::Clock() { return gStampClock; }
