#include <QApplication>

#include "catalogue/mainwindow.h"
#include "catalogue/messageloop.h"

// Busy nests: a command that loads a section inside its own busy stretch must not make the
// window idle (and let auto save or another command in) when the inner load ends.
void TfrmMain::SetBusy(bool busy) {
  if (busy) {
    if (FBusyDepth++ == 0) {
      FIdle = false;
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  } else if (FBusyDepth > 0) {
    if (--FBusyDepth == 0) {
      FIdle = true;
      QApplication::restoreOverrideCursor();
    }
  }
  RunMessageLoop();
}
