// The ScratchPad commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/scratchpad/handlers.h"

// The table and its group are built on the first call and live until the program ends, so callers
// may keep the returned reference.
const TCommandGroup& ScratchPadCommands() {
  // The needs follow what each handler works on. Adding and removing take selected rows of an open
  // collection, so they ask for kFile and kSelCount. Clearing, saving, zipping and copying ask for
  // kScratchPad, and assigning also needs a file and a selected tree node. Loading and the manager
  // ask for nothing, because both can start from an empty pad.
  static const TCommandDef kCommands[] = {
      {.name = "actScratchPadAddTo",
       .caption = "Add Selected",
       .shortcut = "Ctrl+Alt+A",
       .handler = &actScratchPadAddToExecute,
       .needs = kFile | kSelCount},
      {.name = "actScratchPadRemove",
       .caption = "Remove Selected",
       .handler = &actScratchPadRemoveExecute,
       .needs = kFile | kSelCount},
      {.name = "actScratchPadClear",
       .caption = "Clear",
       .handler = &actScratchPadClearExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadAssignToContent",
       .caption = "Assign to Content",
       .handler = &actScratchPadAssignToContentExecute,
       .needs = kFile | kTreeSelected | kScratchPad},
      {.name = "actScratchPadLoadInto",
       .caption = "Load Into Scratch Pad",
       .handler = &actScratchPadLoadIntoExecute},
      {.name = "actScratchPadSaveTo",
       .caption = "Save Scratch Pad To File",
       .handler = &actScratchPadSaveToExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadZipFiles",
       .caption = "Zip Scratch Pad Files",
       .handler = &actScratchPadZipFilesExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadCopyTo",
       .caption = "Copy To...",
       .handler = &actScratchPadCopyToExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadManager",
       .caption = "Scratch Pad Manager",
       .shortcut = "Alt+F12",
       .handler = &actScratchPadManagerExecute},
  };
  static const TCommandGroup kGroup{"actScratchPad", "ScratchPad", kCommands};
  return kGroup;
}
