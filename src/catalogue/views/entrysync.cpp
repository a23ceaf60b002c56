// Finding an entry's row in the section view, the filtered view and the all-entries view, which
// share one row per entry. An entry is known in every view by its section name and GUID,
// compared ignoring ASCII case.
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
