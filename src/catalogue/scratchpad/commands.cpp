// The ScratchPad commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& ScratchPadCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actScratchPadAddTo",
       .caption = "Add Selected",
       .shortcut = "Ctrl+Alt+A",
       .needs = kFile | kSelCount},
      {.name = "actScratchPadRemove", .caption = "Remove Selected", .needs = kFile | kSelCount},
      {.name = "actScratchPadClear", .caption = "Clear", .needs = kScratchPad},
      {.name = "actScratchPadAssignToContent",
       .caption = "Assign to Content",
       .needs = kFile | kTreeSelected | kScratchPad},
      {.name = "actScratchPadLoadInto", .caption = "Load Into Scratch Pad"},
      {.name = "actScratchPadSaveTo", .caption = "Save Scratch Pad To File", .needs = kScratchPad},
      {.name = "actScratchPadZipFiles", .caption = "Zip Scratch Pad Files", .needs = kScratchPad},
      {.name = "actScratchPadCopyTo", .caption = "Copy To...", .needs = kScratchPad},
      {.name = "actScratchPadManager", .caption = "Scratch Pad Manager", .shortcut = "Alt+F12"},
  };
  static const TCommandGroup kGroup{"actScratchPad", "ScratchPad", kCommands};
  return kGroup;
}
