// The Application commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/application/handlers.h"

// Supplies the settings, tags and exit commands as one group of constant rows, built on the first
// call and shared afterwards. Fields a row leaves out keep the defaults of TCommandDef.
const TCommandGroup& ApplicationCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actApplicationSettings",
       .caption = "Settings",
       .hint = "Edit Application Settings",
       .shortcut = "F10",
       .handler = &actApplicationSettingsExecute,
       .icon = QStyle::SP_ComputerIcon},
      {.name = "actApplicationTags",
       .caption = "Global Tags",
       .handler = &actApplicationTagsExecute},
      {.name = "actApplicationExit",
       .caption = "Exit",
       .shortcut = "Alt+F4",
       .handler = &actApplicationExitExecute,
       .icon = QStyle::SP_DialogCloseButton},
  };
  // The group only refers to the rows, so both are static.
  static const TCommandGroup kGroup{"actApplication", "Application", kCommands};
  return kGroup;
}
