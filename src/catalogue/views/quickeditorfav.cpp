// The quick editor's favourite star: it hands over to the entry command, then shows the mark.
#include <QAction>

#include "catalogue/views/entryrows.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/windowservices.h"
#include "widgets/entrylist.h"
#include "widgets/guard.h"

void TQuickEditorPane::btnFavToggleClick() {
  TEntryListView* view = FWindow.CurrentListView();
  if (SelectedRow(view) < 0) return;
  QAction* toggle = FWindow.action(QStringLiteral("actContentFav"));
  if (toggle && IsBound(toggle)) toggle->trigger();
  const int index = SelectedRow(view);
  if (index < 0) return;
  ShowFavouriteMark(view->Items()[index]);
}
