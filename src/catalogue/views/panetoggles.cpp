// The buttons that hide the project pane and the quick-editor pane, and the project pane's
// page switch. The commands of the same name do the work, so button and command always agree.
#include <QStackedWidget>

#include "catalogue/mainwindow.h"

void TfrmMain::btnCloseProjectClick() { actSettingsToggleProjectExecute(); }

void TfrmMain::btnCloseQEditClick() { actSettingsToggleQEditExecute(); }

// The collection page goes with the section view.
void TfrmMain::pcProjectChange(int page) {
  if (page == 0) nbList->setCurrentIndex(0);
}
