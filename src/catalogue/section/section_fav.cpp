// The favourite mark of the selected section.
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "catalogue/section/sectionutil.h"

namespace {

constexpr int kSectionImageNormal = 2;
constexpr int kSectionImageFavourite = 7;

}  // namespace

void TfrmMain::btnFavSectionToggleClick() {
  QTreeWidgetItem* node = tvSections->currentItem();
  if (!node) return;
  SetNodeImageIndex(node, NodeImageIndex(node) == kSectionImageFavourite ? kSectionImageNormal
                                                                         : kSectionImageFavourite);
  // The mark reaches the file with the next save; without this a close would not offer one.
  Document().NoteSectionsChanged();
}
