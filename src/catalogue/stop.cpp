/*
 * Raises the stop flag before pumping messages, then ends the busy state and pumps again.
 */
#include "catalogue/stop.h"

#include "catalogue/commandcontext.h"
#include "collection/messageloop.h"

void actStopExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  window.SetStopRequested(true);
  RunMessageLoop();
  window.EndBusy();
  RunMessageLoop();
}
