// The Reports commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

const TCommandGroup& ReportsCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actReportSectionCount",
       .caption = "Section Sizes (Count)",
       .handler = &TfrmMain::actReportSectionCountExecute,
       .needs = kFile | kTree},
      {.name = "actReportSectionSizeBytes",
       .caption = "Section Sizes (File Size)",
       .handler = &TfrmMain::actReportSectionSizeBytesExecute,
       .needs = kFile | kTree},
      {.name = "actReportsMissingReport",
       .caption = "Missing Files Report",
       .handler = &TfrmMain::actReportsMissingReportExecute,
       .needs = kFile | kAllRows},
      {.name = "actReportsMissingWrong",
       .caption = "Missing/Wrong",
       .hint = "View missing or wrong content",
       .handler = &TfrmMain::actReportsMissingWrongExecute,
       .needs = kFile | kAllRows,
       .icon = QStyle::SP_MessageBoxWarning},
  };
  static const TCommandGroup kGroup{"actReport", "Reports", kCommands};
  return kGroup;
}
