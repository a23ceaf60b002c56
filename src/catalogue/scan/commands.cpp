// The Scan commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& ScanCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actScanAutoCaption",
       .caption = "Auto Caption",
       .handler = &TfrmMain::actScanAutoCaptionExecute,
       .flags = kCheckable},
      {.name = "actScanAutoFeatured",
       .caption = "Auto Featured",
       .handler = &TfrmMain::actScanAutoFeaturedExecute,
       .flags = kCheckable},
      {.name = "actScanAutoTag",
       .caption = "Auto Tag",
       .handler = &TfrmMain::actScanAutoTagExecute,
       .flags = kCheckable},
      {.name = "actScanProperties",
       .caption = "Toggle Scanning Properties",
       .handler = &TfrmMain::actScanPropertiesExecute,
       .flags = kCheckable | kKeptWhileBusy},
  };
  static const TCommandGroup kGroup{"actScan", "Scan", kCommands};
  return kGroup;
}
