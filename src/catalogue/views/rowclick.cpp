// Clicks on entry rows and on the preview picture.
#include <QAction>

#include "catalogue/collectionfile.h"
#include "collection/imageinfo.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/quickeditor.h"
#include "collection/entryrow.h"
#include "dialogs/fullscreen.h"
#include "platform/shellopen.h"
#include "widgets/entrylist.h"

namespace {

// Hands a row's file to the desktop's default program. Only an existing regular file goes,
// as a local file address: a folder, device or missing file is never opened.
void OpenRowFile(const TEntryListView* view) {
  const int index = TfrmMain::SelectedRow(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  if (IsExistingFile(path)) platform::ShellOpenFile(path);
}

}  // namespace

void TfrmMain::lvContentsClick() {
  TEntryListView* view = CurrentListView();
  if (SelectedRow(view) < 0) return;
  tmrUpdateTimer();
  // One parse of the collection serves the write-back, the filter and the entry shown next.
  TCollectionScope file(*this);
  // Written back on every click, changed or not, into the entry it was filled from; the filter
  // tree is built again only when that changed a value it lists.
  if (FCurrentItemIndex != -1 && WriteBackQuickEditor()) AutoRebuildFilter();
  ShowInQuickEditor();  // empties the quick editor first
  pnlQEdit->setEnabled(view->SelCount() < 2);
  FCurrentItemIndex = SelectedRow(view);
}

void TfrmMain::lvContentsDblClick() {
  if (!pnlQEdit->isHidden()) {
    OpenRowFile(lvContents);
    return;
  }
  if (QAction* edit = action(QStringLiteral("actContentEdit"))) edit->trigger();
}

void TfrmMain::imgPreviewMouseDown(Qt::MouseButton button) {
  if (button == Qt::MiddleButton) OpenRowFile(CurrentListView());
}

void TfrmMain::imgPreviewDblClick() {
  TEntryListView* view = CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  if (!IsExistingFile(path)) return;
  QImage picture;
  LoadPictureToBitmap(path, picture);
  TfrmFullScreen::Execute(picture, this);
}
