/*
 * One clock shared by all callers paces event processing, starting at its first use; each
 * TRepaintPace keeps its own.
 */
#include "collection/messageloop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr qint64 kIntervalMs = 30;

QElapsedTimer& Clock() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock;
}

}  // namespace

bool MessageLoopDue() { return Clock().elapsed() >= kIntervalMs; }

void RunMessageLoop() {
  QCoreApplication::processEvents();
  // Restarted after the events, so time spent handling them does not count.
  Clock().restart();
}

bool TRepaintPace::Due() {
  if (FClock.isValid() && FClock.elapsed() < kIntervalMs) return false;
  FClock.start();
  return true;
}

bool StepMessageLoop() {
  if (!MessageLoopDue()) return false;
  RunMessageLoop();
  return true;
}
