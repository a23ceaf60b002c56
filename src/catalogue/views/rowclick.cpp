// Clicks on entry rows and on the preview picture.
#include <QAction>

#include "catalogue/collectionfile.h"
#include "catalogue/views/entryrows.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/windowservices.h"
#include "collection/entryrow.h"
#include "collection/imageinfo.h"
#include "dialogs/fullscreen.h"
#include "platform/shellopen.h"
#include "widgets/entrylist.h"

namespace {

// Hands a row's file to the desktop's default program. Only an existing regular file goes,
// as a local file address: a folder, device or missing file is never opened.
void OpenRowFile(const TEntryListView* view) {
  const int index = SelectedRow(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  if (IsExistingFile(path)) platform::ShellOpenFile(path);
}

}  // namespace

void TQuickEditorPane::lvContentsClick() {
  TEntryListView* view = FWindow.CurrentListView();
  if (SelectedRow(view) < 0) return;
  FWindow.RefreshWindowState();
  // One parse of the collection serves the write-back, the filter and the entry shown next.
  TCollectionScope file(FWindow);
  // Written back on every click, changed or not, into the entry it was filled from (after a
  // command reset the row position, only what was typed since); the filter tree is built again
  // only when that changed a value it lists.
  if (WriteBackOnRowClick()) FWindow.AutoRebuildFilter();
  ShowInQuickEditor();  // empties the quick editor first
  FEditor.setEnabled(view->SelCount() < 2);
  FCurrentItemIndex = SelectedRow(view);
}

void TQuickEditorPane::lvContentsDblClick() {
  if (FWindow.PaneShown(TPane::QEdit)) {
    OpenRowFile(FWindow.SectionView());
    return;
  }
  if (QAction* edit = FWindow.action(QStringLiteral("actContentEdit"))) edit->trigger();
}

void TQuickEditorPane::imgPreviewMouseDown(Qt::MouseButton button) {
  if (button == Qt::MiddleButton) OpenRowFile(FWindow.CurrentListView());
}

void TQuickEditorPane::imgPreviewDblClick() {
  TEntryListView* view = FWindow.CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  if (!IsExistingFile(path)) return;
  QImage picture;
  LoadPictureToBitmap(path, picture);
  TfrmFullScreen::Execute(picture, FWindow.DialogParent());
}
