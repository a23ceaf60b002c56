#pragma once
// A long command holds its changes in one TBigIniFile and writes them once at the end; this
// clock makes it write at least every 2 seconds as well, so a crash in a long run loses little.

#include <QElapsedTimer>

#include "shared/bigini.h"

class TFlushClock {
 public:
  TFlushClock() { FClock.start(); }
  // Flushes when something changed and 2 seconds have passed since the last flush.
  void Tick(TBigIniFile& ini) {
    if (FClock.elapsed() < 2000 || !ini.Modified()) return;
    ini.UpdateFile();
    FClock.restart();
  }

 private:
  QElapsedTimer FClock;
};
