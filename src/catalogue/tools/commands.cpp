// The Tools commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& ToolsCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actToolsFeaturedManager", .caption = "Featured Manager"},
      {.name = "actToolsKeywordsManager", .caption = "Keywords Manager"},
      {.name = "actToolsPublisherManager", .caption = "Publisher Manager"},
      {.name = "actToolsViewBlackBox",
       .caption = "View BlackBox",
       .handler = &TfrmMain::actToolsViewBlackBoxExecute},
      {.name = "actToolsScanForFiles", .caption = "Scan for Files", .flags = kHidden},
  };
  static const TCommandGroup kGroup{"actTools", "Tools", kCommands};
  return kGroup;
}
