#pragma once
// The buttons that hide the project pane and the quick-editor pane, and the project pane's
// page switch.

class TWindowServices;

void btnCloseProjectClick(TWindowServices& window);
void btnCloseQEditClick(TWindowServices& window);
void pcProjectChange(TWindowServices& window, int page);
