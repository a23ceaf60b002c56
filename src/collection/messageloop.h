#pragma once
#include <QElapsedTimer>

// Letting the window repaint and take input during long work on the one thread. Running the
// loop after every item of a 100,000-entry load would cost more than the load itself, so loops
// run it only when about 30 ms have passed since it last ran.

// True when the loop is due (about 30 ms since it last ran).
bool MessageLoopDue();
// Runs the message loop once now.
void RunMessageLoop();
// Runs the message loop once when it is due; true when it ran.
bool StepMessageLoop();

// The pace of a display that repaints at once whenever it changes (a progress bar, the status
// bar): changing it for every item of a long loop would cost more than the loop.
class TRepaintPace {
 public:
  // True the first time, then at most once per message-loop interval.
  bool Due();

 private:
  QElapsedTimer FClock;
};
