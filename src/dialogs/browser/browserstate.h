#pragma once
// The browser's keys of the collection file's "Browser" section: the slide-show interval and
// the last position shown. No widgets.
//
// The position changes with every picture shown; rewriting a large collection file for each
// one would make stepping through pictures as slow as saving the collection. The position is
// kept here and written when the source changes, when the browser closes, and while browsing
// at most once per interval from the idle tick (never inside the show of a picture, which must
// stay quick), so the file holds the last position whenever the browser is closed.

#include <QElapsedTimer>
#include <QString>

#include "collection/collectionkeys.h"

class TBigIniFile;

inline const QString kBrowserSection = ckey::kBrowser;

constexpr int kTimerDefault = 15000;
constexpr int kTimerMin = 1000;
constexpr int kTimerMax = 120000;

// "Timer" of the collection; at most kTimerMax, and kTimerMin for a value that is not positive
// (a hand-edited or damaged file may hold anything). A positive value below kTimerMin stays.
int ReadSlideShowInterval(const QString& collectionFile);
// Writes "Timer" and flushes; a file that is gone or no longer a collection is refused
// (EInOutError) and left as it is.
void WriteSlideShowInterval(const QString& collectionFile, int interval);

struct TSavedPosition {
  int SectionIndex = -1;
  int Index = -1;
};
TSavedPosition ReadSavedPosition(const QString& collectionFile);

class TBrowserPosition {
 public:
  // An empty file name keeps nothing (the list viewer has no collection).
  explicit TBrowserPosition(QString collectionFile, int intervalMs = 3000);

  // A picture was shown: `index` in the browse list, `sectionIndex` the selected source row.
  // Kept for the next tick or flush.
  void Note(int index, int sectionIndex);
  // Writes what is kept once the interval has passed since the last write. A write that fails
  // (the file gone or no longer a collection: it is left as it is) raises the first time only.
  void Tick();
  // Writes what is kept now; fails as Tick does.
  void Flush();
  // The same through `collection`, the file already parsed and still as it stands on disk,
  // so that a large file is not parsed a second time; the caller holds the file's update lock
  // from the comparison with the disk to this write.
  void Flush(TBigIniFile& collection);

  bool Pending() const { return FPending; }
  int Writes() const { return FWrites; }

 private:
  void Write(TBigIniFile* parsed);

  QString FCollectionFile;
  int FIntervalMs;
  TSavedPosition FPosition;
  bool FPending = false;
  bool FReported = false;
  int FWrites = 0;
  QElapsedTimer FSinceWrite;
};
