#include <QTimer>
#include <QWidget>

#include "catalogue/application/handlers.h"
#include "catalogue/commandcontext.h"

// The window closes once the command has returned, so the close does not count the exit
// command itself as a command still running.
void actApplicationExitExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  QTimer::singleShot(0, window.DialogParent(), [&window] { window.CloseWindow(); });
}
