// The buttons that hide the project pane and the quick-editor pane, and the project pane's
// page switch. The commands of the same name do the work, so button and command always agree.
#include <QStackedWidget>

#include "catalogue/commandcontext.h"
#include "catalogue/mainwindow.h"
#include "catalogue/settings/handlers.h"

void TfrmMain::btnCloseProjectClick() {
  TCommandContext context(*this);
  actSettingsToggleProjectExecute(context);
}

void TfrmMain::btnCloseQEditClick() {
  TCommandContext context(*this);
  actSettingsToggleQEditExecute(context);
}

// The collection page goes with the section view.
void TfrmMain::pcProjectChange(int page) {
  if (page == 0) nbList->setCurrentIndex(0);
}
