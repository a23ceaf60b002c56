// The Scan commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/scan/handlers.h"

// Each name here must match the string the handler passes to Flip, which looks the action up by it
// to set the check mark. No command states a need, as the options can be flipped without a
// collection, and only actScanProperties carries kKeptWhileBusy.
const TCommandGroup& ScanCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actScanAutoCaption",
       .caption = "Auto Caption",
       .handler = &actScanAutoCaptionExecute,
       .flags = kCheckable},
      {.name = "actScanAutoFeatured",
       .caption = "Auto Featured",
       .handler = &actScanAutoFeaturedExecute,
       .flags = kCheckable},
      {.name = "actScanAutoTag",
       .caption = "Auto Tag",
       .handler = &actScanAutoTagExecute,
       .flags = kCheckable},
      {.name = "actScanProperties",
       .caption = "Toggle Scanning Properties",
       .handler = &actScanPropertiesExecute,
       .flags = kCheckable | kKeptWhileBusy},
  };
  static const TCommandGroup kGroup{"actScan", "Scan", kCommands};
  return kGroup;
}
