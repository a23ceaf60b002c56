// The quick editor's favourite star: it hands over to the entry command, then shows the mark.
#include <QAction>

#include "catalogue/mainwindow.h"
#include "catalogue/views/quickeditor.h"
#include "widgets/entrylist.h"
#include "widgets/guard.h"

void TfrmMain::btnFavToggleClick() {
  TEntryListView* view = CurrentListView();
  if (SelectedRow(view) < 0) return;
  QAction* toggle = action(QStringLiteral("actContentFav"));
  if (toggle && IsBound(toggle)) toggle->trigger();
  const int index = SelectedRow(view);
  if (index < 0) return;
  FQuickEditor->SetFavouriteImage(
      view->Items()[index].ImageIndex == kEntryImageFavourite ? 6 : 7);
}
