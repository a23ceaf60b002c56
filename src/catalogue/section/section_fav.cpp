// The favourite mark of the selected section.
#include <QTreeWidgetItem>

#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"

void btnFavSectionToggleClick(TCommandContext& context) {
  const QTreeWidgetItem* node = context.Window().SelectedSectionNode();
  if (!node) return;
  const QString name = node->text(0);
  const bool favourite = context.Document().SectionInfo(name).ImageIndex == kSectionImageFavourite;
  // The mark reaches the file with the next save, which the change offers.
  context.Document().SetSectionImage(name, favourite ? kSectionImageNormal : kSectionImageFavourite);
}
