// The Reports commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/reports/handlers.h"

// Both tables are local statics, built on the first call and kept until the program ends, so the
// returned reference stays valid.
const TCommandGroup& ReportsCommands() {
  // The charts ask for kTree and the two file checks for kAllRows, all on top of kFile. Designated
  // initialisers must keep the member order of TCommandDef, and members left out take their
  // defaults.
  static const TCommandDef kCommands[] = {
      {.name = "actReportSectionCount",
       .caption = "Section Sizes (Count)",
       .handler = &actReportSectionCountExecute,
       .needs = kFile | kTree},
      {.name = "actReportSectionSizeBytes",
       .caption = "Section Sizes (File Size)",
       .handler = &actReportSectionSizeBytesExecute,
       .needs = kFile | kTree},
      {.name = "actReportsMissingReport",
       .caption = "Missing Files Report",
       .handler = &actReportsMissingReportExecute,
       .needs = kFile | kAllRows},
      {.name = "actReportsMissingWrong",
       .caption = "Missing/Wrong",
       .hint = "View missing or wrong content",
       .handler = &actReportsMissingWrongExecute,
       .needs = kFile | kAllRows,
       .icon = QStyle::SP_MessageBoxWarning},
  };
  static const TCommandGroup kGroup{"actReport", "Reports", kCommands};
  return kGroup;
}
