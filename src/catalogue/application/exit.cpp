#include <QTimer>

#include "catalogue/mainwindow.h"

// The window closes once the command has returned, so the close does not count the exit
// command itself as a command still running.
void TfrmMain::actApplicationExitExecute() {
  QTimer::singleShot(0, this, [this] { close(); });
}
