// The Help commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& HelpCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actHelpContents",
       .caption = "Contents",
       .shortcut = "F1",
       .handler = &TfrmMain::actHelpContentsExecute,
       .flags = kHidden | kKeptWhileBusy | kNotACommand | kNeverOn},
      {.name = "actHelpAbout",
       .caption = "About",
       .shortcut = "Ctrl+F1",
       .handler = &TfrmMain::actHelpAboutExecute,
       .icon = QStyle::SP_MessageBoxInformation},
  };
  static const TCommandGroup kGroup{"actHelp", "Help", kCommands};
  return kGroup;
}
