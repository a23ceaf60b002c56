// The ScratchPad commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& ScratchPadCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actScratchPadAddTo",
       .caption = "Add Selected",
       .shortcut = "Ctrl+Alt+A",
       .handler = &TfrmMain::actScratchPadAddToExecute,
       .needs = kFile | kSelCount},
      {.name = "actScratchPadRemove",
       .caption = "Remove Selected",
       .handler = &TfrmMain::actScratchPadRemoveExecute,
       .needs = kFile | kSelCount},
      {.name = "actScratchPadClear",
       .caption = "Clear",
       .handler = &TfrmMain::actScratchPadClearExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadAssignToContent",
       .caption = "Assign to Content",
       .handler = &TfrmMain::actScratchPadAssignToContentExecute,
       .needs = kFile | kTreeSelected | kScratchPad},
      {.name = "actScratchPadLoadInto",
       .caption = "Load Into Scratch Pad",
       .handler = &TfrmMain::actScratchPadLoadIntoExecute},
      {.name = "actScratchPadSaveTo",
       .caption = "Save Scratch Pad To File",
       .handler = &TfrmMain::actScratchPadSaveToExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadZipFiles",
       .caption = "Zip Scratch Pad Files",
       .handler = &TfrmMain::actScratchPadZipFilesExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadCopyTo",
       .caption = "Copy To...",
       .handler = &TfrmMain::actScratchPadCopyToExecute,
       .needs = kScratchPad},
      {.name = "actScratchPadManager",
       .caption = "Scratch Pad Manager",
       .shortcut = "Alt+F12",
       .handler = &TfrmMain::actScratchPadManagerExecute},
  };
  static const TCommandGroup kGroup{"actScratchPad", "ScratchPad", kCommands};
  return kGroup;
}
