// Selecting rows of the current view.
#include <QItemSelectionModel>

#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"

void TfrmMain::actSelectAllExecute() { CurrentListView()->SelectAll(); }

void TfrmMain::actSelectNoneExecute() { CurrentListView()->ClearSelection(); }

void TfrmMain::actSelectInvertExecute() {
  TEntryListView* view = CurrentListView();
  TListItems& items = view->Items();
  if (items.Count() == 0) return;
  // One range operation, so a view of 100,000 rows flips at once.
  view->selectionModel()->select(
      QItemSelection(items.index(0, 0), items.index(items.Count() - 1, items.columnCount() - 1)),
      QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}
