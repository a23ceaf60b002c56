#pragma once
// The loop that adds a list of files to the shown section, with its progress, status text and
// remaining-time estimate. The adding commands and the folder scans share it.

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

#include "catalogue/collectionfile.h"
#include "catalogue/content/adding_state.h"

class TWindowServices;
class TListItem;
class TListItems;
class QTreeWidgetItem;

// Why a file an adding command was given did not become an entry.
enum class TAddSkip { AlreadyPresent, Unavailable, Unstorable };

// What one adding command did with its files: the user is told what was skipped and why.
struct TAddTally {
  int Added = 0;
  int AlreadyPresent = 0;  // the section holds the same file already
  int Unavailable = 0;     // gone, in use, not a regular file or not readable
  int Unstorable = 0;      // a name the collection cannot hold (not UTF-8, a line break)
  void Note(TAddSkip why);
  int Skipped() const { return AlreadyPresent + Unavailable + Unstorable; }
};

// " Skipped: 2,948 already in the section, 1 missing, in use or unreadable." or "" when
// nothing was skipped; it follows the command's own summary.
QString SkippedText(const TAddTally& tally);
// The warning for files whose names cannot be stored, or "" when there were none: unlike the
// other skips the user can only mend these by renaming the files.
QString UnstorableNamesText(const TAddTally& tally);
// Files the collection cannot hold by their names are named to the user, who can rename them.
void ReportUnstorableNames(const QString& title, const TAddTally& tally);

// The adding loop over `files` into the shown section, with progress, status texts and the time
// estimate; the number of rows it added. `tally` learns what was skipped and why.
int RunAddLoop(TWindowServices& window, const QStringList& files, const QString& itemMarker,
               bool announceEach, TAddTally* tally = nullptr);
// The files of a folder that a scan adds; those whose names the collection cannot hold are
// counted in the adding state until ReportUnstorableFound names them and clears the count.
void FindFolderFiles(TWindowServices& window, const QString& folder, QStringList& files, bool recurse);
void ReportUnstorableFound(TWindowServices& window);

// Only regular files become entries: a folder, FIFO or device would hang or fail the hashing,
// and a name with a line break could not be stored in the collection file.
bool IsAddableFile(const QString& fileName);
// Why IsAddableFile refused a file: a name the collection cannot hold, or anything else.
TAddSkip AddableSkip(const QString& fileName);
// A relative line of a list file names a file in the current folder; absolute names stay.
QString AddedFilePath(const QString& name);

// The last eleven per-file times. Once all eleven slots are written, the estimate is their sum
// divided by ten (not eleven) and the ring starts over; in between it is the last file's time.
class TAddTimeRing {
 public:
  void Clear();
  // Records the time of one file (a skipped file records the previous time again) and returns
  // the per-file estimate in milliseconds.
  std::uint32_t Record(std::int32_t lastAddTime);
  std::uint32_t Estimate() const { return FEstimate; }

 private:
  std::uint32_t FSlots[11] = {};
  int FIndex = 0;
  std::uint32_t FEstimate = 0;
};

// FormatHMS of remaining × estimate. The product is taken in 64 bits and reduced to one day,
// which gives the text that the hours-wrap-at-24 form shows, without overflow.
QString RemainingTimeText(std::int64_t remaining, std::uint32_t estimate);

// "Added: NAME from [FOLDER] - In (hh:mm:ss.ms) - Calculated Time (hh:mm:ss" + marker +
// "k/n]" for item k (from 0) of n.
QString AddedStatusText(const QString& fileName, std::int32_t lastAddTime, std::uint32_t estimate,
                        int k, int n, const QString& marker);

// State that one adding command keeps across its files: the duplicate-test keys of the shown
// section's rows (TWindowServices::DuplicateKey), so a file is tested against a set, not every
// row, and the collection file, so that the featured values written for new entries go into one
// parse and are written at the end (and every two seconds in between).
class TAddSession {
 public:
  explicit TAddSession(TWindowServices& window);
  // Outside a command, writes what is held; a write error is shown to the user. Inside one, the
  // command writes it when it ends.
  ~TAddSession();
  TAddSession(const TAddSession&) = delete;
  TAddSession& operator=(const TAddSession&) = delete;

  // Why AddFile left a file out; the loop reports the counts.
  void NoteSkip(TAddSkip why) { FTally.Note(why); }
  const TAddTally& Tally() const { return FTally; }

  // True when the shown section holds a row with this key.
  bool HasDuplicate(const std::pair<QString, QString>& key);
  // Keeps the duplicate set in step after AddFile appended a row to the section view.
  void RowAdded(const TListItem& row);

  // From here on, the rows appended to the section, filtered and all-entries views reach the
  // views in batches, at each Publish and when the session ends, and the item count is shown
  // with each batch instead of with each row. Only a loop that calls Publish before every
  // message loop it runs may ask for it (AddFile must then run none of its own), so the user
  // never sees or acts on a view that lags behind its rows. Within an outer session that
  // batches, the rows go with its batches.
  void BatchRows();
  bool BatchesRows() const;
  // The views learn of the rows added since the last batch, and the item count is shown.
  void Publish();

  // The key a row's folder has in the duplicate set: sub-item 0 with "/", trimmed.
  static QString RowFolderKey(const QString& subItem0);

 private:
  void Rebuild();
  void EndBatch();

  TWindowServices& FWindow;
  TAddSession* FOuter = nullptr;
  std::vector<TListItems*> FBatched;  // the views whose updates this session holds open
  QSet<std::pair<QString, QString>> FRows;
  QTreeWidgetItem* FSetSection = nullptr;
  int FSetCount = -1;
  TAddTally FTally;
  TCollectionScope FFile;
};
