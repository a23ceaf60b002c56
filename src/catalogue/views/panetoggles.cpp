// The commands of the same name do the work, so button and command always agree.
#include "catalogue/views/panetoggles.h"

#include "catalogue/commandcontext.h"
#include "catalogue/settings/handlers.h"

void btnCloseProjectClick(TWindowServices& window) {
  TCommandContext context(window);
  actSettingsToggleProjectExecute(context);
}

void btnCloseQEditClick(TWindowServices& window) {
  TCommandContext context(window);
  actSettingsToggleQEditExecute(context);
}

// The collection page goes with the section view.
void pcProjectChange(TWindowServices& window, int page) {
  if (page == 0) window.ShowSectionView();
}
