// The Tools commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/tools/handlers.h"

const TCommandGroup& ToolsCommands() {
  // Table and group are static, so they are built once, at the first call, and the returned
  // reference stays valid afterwards. The last row has no handler and is flagged hidden. No row
  // names any needs, unlike the browser command, which asks for an open file.
  static const TCommandDef kCommands[] = {
      {.name = "actToolsFeaturedManager",
       .caption = "Featured Manager",
       .handler = &actToolsFeaturedManagerExecute},
      {.name = "actToolsKeywordsManager",
       .caption = "Keywords Manager",
       .handler = &actToolsKeywordsManagerExecute},
      {.name = "actToolsPublisherManager",
       .caption = "Publisher Manager",
       .handler = &actToolsPublisherManagerExecute},
      {.name = "actToolsViewBlackBox",
       .caption = "View BlackBox",
       .handler = &actToolsViewBlackBoxExecute},
      {.name = "actToolsScanForFiles", .caption = "Scan for Files", .flags = kHidden},
  };
  static const TCommandGroup kGroup{"actTools", "Tools", kCommands};
  return kGroup;
}
