// The folder of the copies each save takes before it writes.
#include "catalogue/mainwindow.h"
#include "platform/shellopen.h"
#include "shared/pathutils.h"

void TfrmMain::actToolsViewBlackBoxExecute() {
  platform::ShellOpenFile(AppendBackslash(FOptions.BlackBoxFolder));
}
