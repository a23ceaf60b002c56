// The favourite mark of the selected section.
#include <QTreeWidgetItem>

#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/section_util.h"

namespace {

constexpr int kSectionImageNormal = 2;
constexpr int kSectionImageFavourite = 7;

}  // namespace

void btnFavSectionToggleClick(TCommandContext& context) {
  QTreeWidgetItem* node = context.Window().SelectedSectionNode();
  if (!node) return;
  SetNodeImageIndex(node, NodeImageIndex(node) == kSectionImageFavourite ? kSectionImageNormal
                                                                         : kSectionImageFavourite);
  // The mark reaches the file with the next save; without this a close would not offer one.
  context.Document().NoteSectionsChanged();
}
