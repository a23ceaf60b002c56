#pragma once
// "Stop Action": the one command of no action group.

class TCommandContext;

// Sets the stop flag and makes the window idle at once. The interrupted command ends at its next
// test of the flag.
void actStopExecute(TCommandContext& context);
