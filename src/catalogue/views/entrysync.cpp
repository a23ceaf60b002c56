// Keeping an entry in step between the section view, the filtered view and the all-entries view.
// An entry is known in every view by its section name and GUID, compared ignoring ASCII case.
#include <QStackedWidget>

#include "collection/entrykeys.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/entryrowindex.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

int TfrmMain::FindEntryRow(const TEntryListView* view, const QString& section, const QString& guid) {
  if (!view) return -1;
  // The index is a cache beside the rows; looking a row up changes no row.
  return TEntryRowIndex::Of(const_cast<TListItems&>(view->Items())).Find(section, guid);
}

void TfrmMain::CopyOntoTwin(TEntryListView* view, const TListItem& row, const QString& section,
                            const QString& guid) {
  const int twin = FindEntryRow(view, section, guid);
  if (twin < 0) return;
  TListItems& items = view->Items();
  TListItem copy = row;  // `row` may be the twin itself
  // The all-entries view marks no state: a section row's missing mark stays in the section view.
  if (view->objectName() == QLatin1String("lvAll")) copy.StateIndex = -1;
  items[twin] = std::move(copy);
  items.Changed(twin);
}

TEntryListView* TfrmMain::CurrentListView() const {
  switch (nbList->currentIndex()) {
    case 1:
      return lvFiltered;
    case 2:
      return lvAll;
    default:
      return lvContents;
  }
}

int TfrmMain::FindInAllView(const QString& section, const QString& guid) {
  return FindEntryRow(lvAll, section, guid);
}

void TfrmMain::SyncToAllView(const TListItem& row, const QString& section, const QString& guid) {
  if (nbList->currentIndex() == 2) return;  // the row is the all-entries row itself
  CopyOntoTwin(lvAll, row, section, guid);
}

void TfrmMain::SyncToSectionView(const TListItem& row, const QString& section, const QString& guid) {
  CopyOntoTwin(lvContents, row, section, guid);
}
