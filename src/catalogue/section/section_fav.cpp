// The favourite mark of the selected section.
#include <QTreeWidgetItem>

#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"

void btnFavSectionToggleClick(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node) return;
  const QString name = node->text(0);
  const bool favourite = context.Document().SectionInfo(name).ImageIndex == kSectionImageFavourite;
  // The mark reaches the file with the next save, which the change offers.
  context.Document().SetSectionImage(name, favourite ? kSectionImageNormal : kSectionImageFavourite);
  // The filter tree's section nodes show the sections' marks too.
  window.AutoRebuildFilterSections();
}
