#pragma once
// What the adding machinery keeps from one call to the next. The window holds one and hands it
// out (TWindowServices::Adding), so that a file added anywhere finds the session and the facts
// ahead of the command that runs it, and a scan's command finds what its folders left to report.

#include <cstdint>

class TAddSession;
class TFactsAhead;

struct TAddingState {
  // The adding command running now, if any (owned by that command).
  TAddSession* Session = nullptr;
  // The facts of the files the running loop adds next, computed ahead (owned by that loop).
  TFactsAhead* FactsAhead = nullptr;
  // Files of the scanned folders whose names the collection cannot hold, counted until the
  // scan's command reports them.
  int UnstorableFound = 0;
  // Milliseconds the last successful add took.
  std::int32_t LastAddTime = 0;
};
