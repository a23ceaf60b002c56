#pragma once
// The loop of a long command, written once: it clears the stop flag as the command starts,
// drives the two progress bars and the status bar, lets the message loop run at its pace (about
// every 30 ms) so the window repaints and Stop can be pressed, writes the held collection file
// at least every 2 seconds, and puts its bars back to the start when it ends, also when Stop or
// an error ends it early. Stop keeps what was done: the loop asks Stopped() (or Step returns
// false) where it can end cleanly, and what it changed so far is written as the command ends.
//
//   TLongRun run(context);           // the entries' bar (or run(window), run(form))
//   run.SetCount(rows.Count());
//   for (int i = 0; i < rows.Count(); ++i) {
//     if (!run.Step(i)) break;       // bar, message loop when due, Stop
//     ...work on row i...
//     run.Tick();                    // the timed flush
//   }

#include <QString>

#include <memory>

class QProgressBar;
class TBusyScope;
class TCommandContext;
class TWindowServices;

class TLongRun {
 public:
  enum TBar : unsigned { kEntryBar = 1, kSectionBar = 2 };
  enum TFlag : unsigned {
    kEntries = kEntryBar,            // resets the entries' bar when it ends
    kSections = kSectionBar,         // resets the sections' bar when it ends
    kBothBars = kEntryBar | kSectionBar,
    kKeepStop = 4,                   // a step of a run already going: Stop stays as it is
    kBusy = 8,                       // holds the window busy for its lifetime
  };

  explicit TLongRun(TWindowServices& window, unsigned flags = kEntries);
  explicit TLongRun(const TCommandContext& context, unsigned flags = kEntries);
  ~TLongRun();
  TLongRun(const TLongRun&) = delete;
  TLongRun& operator=(const TLongRun&) = delete;

  // True once Stop was pressed (since the run began, unless it keeps Stop).
  bool Stopped() const;
  // From here on only a new Stop counts: for a run whose loop starts after questions and
  // dialogs of its own.
  void ClearStop();

  // The bar runs from 0 to count - 1 (0 for an empty count).
  void SetCount(qsizetype count, TBar bar = kEntryBar);
  void SetMaximum(int maximum, TBar bar = kEntryBar);
  void Show(qsizetype position, TBar bar = kEntryBar);
  void Status(const QString& text);
  // The status said, and the message loop run at once so it shows.
  void Say(const QString& text);

  // True when the message loop is due (about 30 ms since it last ran).
  bool Due() const;
  // Runs the message loop when it is due; true when it ran.
  bool Pace();
  // When the message loop is due: shows `position` on the bar, then runs the loop. A bar is
  // only seen when the window repaints, so moving it more often is wasted work. True when it ran.
  bool Pace(qsizetype position, TBar bar = kEntryBar);
  // Runs the message loop now.
  void RunLoop();
  // Shows `position` on the bar, runs the message loop when it is due; false once Stop was
  // pressed.
  bool Step(qsizetype position, TBar bar = kEntryBar);
  // Writes the collection file held for the running command when 2 seconds have passed since
  // its last write (nothing without a held file).
  void Tick();
  // Puts the run's bars back to the start now (they are again when it ends).
  void Reset();

  // True while a long run is under way.
  static bool Running() { return FRunning > 0; }

 private:
  QProgressBar* Bar(TBar bar) const;

  TWindowServices& FWindow;
  unsigned FFlags;
  std::unique_ptr<TBusyScope> FBusy;
  static int FRunning;
};
