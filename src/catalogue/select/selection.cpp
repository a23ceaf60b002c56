// Selecting rows of the current view.
#include <QItemSelectionModel>

#include "catalogue/commandcontext.h"
#include "catalogue/select/handlers.h"
#include "widgets/entrylist.h"

void actSelectAllExecute(TCommandContext& context) {
  context.Window().CurrentListView()->SelectAll();
}

void actSelectNoneExecute(TCommandContext& context) {
  context.Window().CurrentListView()->ClearSelection();
}

void actSelectInvertExecute(TCommandContext& context) {
  TEntryListView* view = context.Window().CurrentListView();
  TListItems& items = view->Items();
  if (items.Count() == 0) return;
  // One range operation, so a view of 100,000 rows flips at once.
  view->selectionModel()->select(
      QItemSelection(items.index(0, 0), items.index(items.Count() - 1, items.columnCount() - 1)),
      QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}
