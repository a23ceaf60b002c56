// The Help commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/help/handlers.h"

const TCommandGroup& HelpCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actHelpContents",
       .caption = "Contents",
       .shortcut = "F1",
       .handler = &actHelpContentsExecute,
       .flags = kHidden | kKeptWhileBusy | kNotACommand | kNeverOn},
      {.name = "actHelpAbout",
       .caption = "About",
       .shortcut = "Ctrl+F1",
       .handler = &actHelpAboutExecute,
       .icon = QStyle::SP_MessageBoxInformation},
  };
  static const TCommandGroup kGroup{"actHelp", "Help", kCommands};
  return kGroup;
}
