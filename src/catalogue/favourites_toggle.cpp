// The favourite marks of the shown entry and of the selected section.
#include <QAction>
#include <QTreeWidget>

#include "widgets/guard.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/section/sectionutil.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kSectionImageNormal = 2;
constexpr int kSectionImageFavourite = 7;

}  // namespace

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

void TfrmMain::btnFavSectionToggleClick() {
  QTreeWidgetItem* node = tvSections->currentItem();
  if (!node) return;
  SetNodeImageIndex(node, NodeImageIndex(node) == kSectionImageFavourite ? kSectionImageNormal
                                                                         : kSectionImageFavourite);
  // The mark reaches the file with the next save; without this a close would not offer one.
  FModified = true;
}
