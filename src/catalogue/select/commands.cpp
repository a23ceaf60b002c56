// The Select commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/select/handlers.h"

// Both statics are set up on the first call and then live until the program ends, so the returned
// reference stays valid and later calls give the same group.
const TCommandGroup& SelectCommands() {
  // Invert Selection asks for kFile alone because its handler returns by itself when the view has
  // no rows.
  static const TCommandDef kCommands[] = {
      {.name = "actSelectAll",
       .caption = "Select All",
       .shortcut = "Ctrl+A",
       .handler = &actSelectAllExecute,
       .needs = kFile,
       .icon = QStyle::SP_DialogApplyButton},
      {.name = "actSelectNone",
       .caption = "Select None",
       .shortcut = "Alt+N",
       .handler = &actSelectNoneExecute,
       .needs = kFile | kSelCount},
      {.name = "actSelectInvert",
       .caption = "Invert Selection",
       .shortcut = "Alt+I",
       .handler = &actSelectInvertExecute,
       .needs = kFile},
  };
  static const TCommandGroup kGroup{"actSelect", "Select", kCommands};
  return kGroup;
}
