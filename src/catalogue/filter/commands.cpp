// The Filter commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/filter/handlers.h"

const TCommandGroup& FilterCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actFilterRefresh",
       .caption = "Refresh",
       .shortcut = "Alt+F5",
       .handler = &actFilterRefreshExecute,
       .needs = kFile,
       .icon = QStyle::SP_BrowserReload},
  };
  static const TCommandGroup kGroup{"actFilter", "Filter", kCommands};
  return kGroup;
}
