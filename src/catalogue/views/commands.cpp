// The View commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/views/handlers.h"

const TCommandGroup& ViewCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actViewBrowser",
       .caption = "Collection Browser",
       .handler = &actViewBrowserExecute,
       .needs = kFile,
       .icon = QStyle::SP_DesktopIcon},
  };
  static const TCommandGroup kGroup{"actView", "View", kCommands};
  return kGroup;
}
