// The Settings commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/settings/handlers.h"

// The table and its group are built once, on the first call, and the caller gets a reference to
// that one group.
const TCommandGroup& SettingsCommands() {
  // These names are also lookup keys: the toggle handlers and the AutoRebuildFilter settings row
  // ask the window for an action by the same string, so a rename has to be made there too. The
  // toggles need kCheckable, since relative paths, preview and auto filter take their value from
  // the check mark, while the pane toggles set the mark from the pane's visibility.
  static const TCommandDef kCommands[] = {
      {.name = "actSettingsToggleProject",
       .caption = "Toggle Project Pane",
       .handler = &actSettingsToggleProjectExecute,
       .flags = kCheckable},
      {.name = "actSettingsToggleQEdit",
       .caption = "Toggle Quick Editor Pane",
       .handler = &actSettingsToggleQEditExecute,
       .flags = kCheckable},
      {.name = "actSettingsToggleQFind",
       .caption = "Toggle Quick Find Pane",
       .handler = &actSettingsToggleQFindExecute,
       .flags = kCheckable},
      {.name = "actSettingsToggleRelative",
       .caption = "Toggle Saving with Relative Paths",
       .handler = &actSettingsToggleRelativeExecute,
       .flags = kCheckable},
      {.name = "actSettingsTogglePreview",
       .caption = "Toggle Load Preview Image",
       .handler = &actSettingsTogglePreviewExecute,
       .flags = kCheckable},
      {.name = "actSettingsToggleAutoFilter",
       .caption = "Toggle Auto Rebuilding of Filter",
       .handler = &actSettingsToggleAutoFilterExecute,
       .flags = kCheckable | kNotACommand},
      {.name = "actSettingsBackUpDir",
       .caption = "Set Backup Directory Location",
       .handler = &actSettingsBackUpDirExecute},
      {.name = "actSettingsLoadForFilter", .caption = "Load for Filter", .flags = kHidden},
  };
  static const TCommandGroup kGroup{"actSettings", "Settings", kCommands};
  return kGroup;
}
