#pragma once
// Letting the window repaint and take input during long work on the one thread. Running the
// loop after every item of a 100,000-entry load would cost more than the load itself, so loops
// run it only when about 30 ms have passed since it last ran.

// True when the loop is due (about 30 ms since it last ran).
bool MessageLoopDue();
// Runs the message loop once now.
void RunMessageLoop();
// Runs the message loop once when it is due; true when it ran.
bool StepMessageLoop();
