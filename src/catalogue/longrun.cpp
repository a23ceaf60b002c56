/*
 * Wraps a long loop's use of the window: stop flag, busy state, progress bars and message loop.
 * The constructor prepares them and the destructor undoes them, while the loop in between reports
 * through Step or Pace and reads Stop from the window.
 */
#include "catalogue/longrun.h"

#include <QProgressBar>

#include <algorithm>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/windowservices.h"
#include "collection/messageloop.h"

int TLongRun::FRunning = 0;

TLongRun::TLongRun(TWindowServices& window, unsigned flags) : FWindow(window), FFlags(flags) {
  // A nested run must pass kKeepStop, or a Stop meant for the outer loop would be lost here.
  if (!(flags & kKeepStop)) ClearStop();
  if (flags & kBusy) FBusy = std::make_unique<TBusyScope>(window);
  ++FRunning;
}

TLongRun::TLongRun(const TCommandContext& context, unsigned flags) : TLongRun(context.Window(), flags) {}

TLongRun::~TLongRun() {
  --FRunning;
  // The bars go back before the window leaves its busy state.
  Reset();
  FBusy.reset();
}

bool TLongRun::Stopped() const { return FWindow.StopRequested(); }

void TLongRun::ClearStop() { FWindow.SetStopRequested(false); }

QProgressBar* TLongRun::Bar(TBar bar) const { return FWindow.ProgressOf(bar == kSectionBar ? TProgress::Sections : TProgress::Entries); }

void TLongRun::SetCount(qsizetype count, TBar bar) {
  // Positions count from 0, so 10 rows give a maximum of 9 and the last row fills the bar.
  SetMaximum(static_cast<int>(std::max<qsizetype>(0, count - 1)), bar);
}

void TLongRun::SetMaximum(int maximum, TBar bar) { Bar(bar)->setMaximum(maximum); }

void TLongRun::Show(qsizetype position, TBar bar) { Bar(bar)->setValue(static_cast<int>(position)); }

void TLongRun::Status(const QString& text) { FWindow.SetStatus(text); }

void TLongRun::Say(const QString& text) {
  FWindow.SetStatus(text);
  RunMessageLoop();
}

bool TLongRun::Due() const { return MessageLoopDue(); }

bool TLongRun::Pace() { return StepMessageLoop(); }

bool TLongRun::Pace(qsizetype position, TBar bar) {
  if (!MessageLoopDue()) return false;
  Show(position, bar);
  RunMessageLoop();
  return true;
}

void TLongRun::RunLoop() { RunMessageLoop(); }

bool TLongRun::Step(qsizetype position, TBar bar) {
  Show(position, bar);
  StepMessageLoop();
  // Read after the message loop, so a Stop handled during this very step already ends the caller's
  // loop.
  return !Stopped();
}

void TLongRun::Tick() {
  if (TCollectionFile* file = FWindow.CommandFile()) file->Tick();
}

void TLongRun::Reset() {
  // The bar values double as flag bits, so a run made with kBusy alone leaves both bars untouched.
  for (const TBar bar : {kSectionBar, kEntryBar})
    if (FFlags & bar) Show(0, bar);
}
