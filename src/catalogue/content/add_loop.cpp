#include "catalogue/content/add_loop.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTreeWidget>

#include <utility>

#include "catalogue/content/adding_state.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/document.h"
#include "catalogue/longrun.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
#include "collection/timetext.h"
#include "shared/boxes/boxes.h"
#include "platform/errors.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

}  // namespace

void TAddTimeRing::Clear() {
  for (auto& slot : FSlots) slot = 0;
  FIndex = 0;
  FEstimate = 0;
}

std::uint32_t TAddTimeRing::Record(std::int32_t lastAddTime) {
  const auto last = static_cast<std::uint32_t>(lastAddTime < 0 ? 0 : lastAddTime);
  FSlots[FIndex] = last;
  ++FIndex;
  if (FIndex > 10) {
    std::uint64_t sum = 0;
    for (auto slot : FSlots) sum += slot;
    FEstimate = sum == 0 ? last : static_cast<std::uint32_t>(sum / 10);
    FIndex = 0;
  } else {
    FEstimate = last;
  }
  return FEstimate;
}

QString RemainingTimeText(std::int64_t remaining, std::uint32_t estimate) {
  if (remaining < 0) remaining = 0;
  // remaining < 2^31 and estimate < 2^32, so the product fits in 64 bits.
  const std::int64_t total = remaining * static_cast<std::int64_t>(estimate);
  return FormatHMS(static_cast<std::uint32_t>(total % kDayMs));
}

QString AddedStatusText(const QString& fileName, std::int32_t lastAddTime, std::uint32_t estimate,
                        int k, int n, const QString& marker) {
  const QFileInfo info(fileName);
  return QStringLiteral("Added: ") + info.fileName() + QStringLiteral(" from [") +
         LastPathComponent(AppendBackslash(info.path())) + QStringLiteral("] - In (") +
         FormatHMSms(static_cast<std::uint32_t>(lastAddTime < 0 ? 0 : lastAddTime)) +
         QStringLiteral(") - Calculated Time (") +
         RemainingTimeText(static_cast<std::int64_t>(n) - 1 - k, estimate) + marker +
         FormatThousands(k) + QLatin1Char('/') + FormatThousands(n) + QLatin1Char(']');
}

// --- What was skipped ---

void TAddTally::Note(TAddSkip why) {
  switch (why) {
    case TAddSkip::AlreadyPresent: ++AlreadyPresent; break;
    case TAddSkip::Unavailable: ++Unavailable; break;
    case TAddSkip::Unstorable: ++Unstorable; break;
  }
}

QString SkippedText(const TAddTally& tally) {
  QStringList reasons;
  if (tally.AlreadyPresent > 0)
    reasons << FormatThousands(tally.AlreadyPresent) + QStringLiteral(" already in the section");
  if (tally.Unavailable > 0)
    reasons << FormatThousands(tally.Unavailable) + QStringLiteral(" missing, in use or unreadable");
  if (tally.Unstorable > 0)
    reasons << FormatThousands(tally.Unstorable) + QStringLiteral(" with a name that cannot be stored");
  if (reasons.isEmpty()) return QString();
  return QStringLiteral(" Skipped: ") + reasons.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString UnstorableNamesText(const TAddTally& tally) {
  if (tally.Unstorable == 0) return QString();
  return FormatThousands(tally.Unstorable) +
         QStringLiteral(" file(s) not added: names that are not valid UTF-8 or hold a line break "
                        "cannot be stored in a collection.\nRename them and add them again.");
}

void ReportUnstorableNames(const QString& title, const TAddTally& tally) {
  if (const QString text = UnstorableNamesText(tally); !text.isEmpty()) ShowWarning(title, text);
}

void FindFolderFiles(TWindowServices& window, const QString& folder, QStringList& files, bool recurse) {
  FindFiles(folder, files, window.Document().Properties().Options.FileTypes, recurse,
            &window.Adding().UnstorableFound);
}

void ReportUnstorableFound(TWindowServices& window) {
  TAddTally tally;
  tally.Unstorable = std::exchange(window.Adding().UnstorableFound, 0);
  ReportUnstorableNames(window.ProgramVariant().Title, tally);
}

// --- TAddSession ---

TAddSession::TAddSession(TWindowServices& window)
    : FWindow(window), FOuter(window.Adding().Session), FFile(window) {
  FWindow.Adding().Session = this;
  Rebuild();
}

TAddSession::~TAddSession() {
  FWindow.Adding().Session = FOuter;
  EndBatch();
  if (!FFile.OwnsHolder()) return;
  try {
    FFile.Holder().EndCommand();
  } catch (const EHoardexError& e) {
    FFile.Holder().Forget();  // reported once, here
    ShowWarning(FWindow.ProgramVariant().Title, e.message());
  }
}

QString TAddSession::RowFolderKey(const QString& subItem0) {
  return TrimControl(AppendBackslash(subItem0));
}

void TAddSession::Rebuild() {
  FRows.clear();
  TListItems& items = FWindow.SectionView()->Items();
  const int count = items.Count();
  FRows.reserve(count);
  for (int i = 0; i < count; ++i) {
    FRows.insert(FWindow.DuplicateKey(items[i]));
  }
  FSetSection = FWindow.SelectedSectionNode();
  FSetCount = count;
}

bool TAddSession::HasDuplicate(const std::pair<QString, QString>& key) {
  // The section view changes only through AddFile while a command runs; a different section or
  // row count means someone else changed it, so the set is built again.
  if (FSetSection != FWindow.SelectedSectionNode() ||
      FSetCount != FWindow.SectionView()->Items().Count())
    Rebuild();
  return FRows.contains(key);
}

void TAddSession::BatchRows() {
  if (!FBatched.empty() || (FOuter && FOuter->BatchesRows())) return;
  FBatched = {&FWindow.SectionView()->Items(), &FWindow.FilteredView()->Items(),
              &FWindow.AllView()->Items()};
  for (TListItems* items : FBatched) items->BeginUpdate();
}

bool TAddSession::BatchesRows() const {
  return !FBatched.empty() || (FOuter && FOuter->BatchesRows());
}

void TAddSession::Publish() {
  if (FBatched.empty()) {
    if (FOuter) FOuter->Publish();
    return;
  }
  // Nothing in the loop changes a row in place, so a view without new rows has nothing to learn
  // (and would only repaint every row).
  for (TListItems* items : FBatched) {
    if (items->Count() == items->rowCount()) continue;
    items->EndUpdate();
    items->BeginUpdate();
  }
  FWindow.ShowItemCount();
}

void TAddSession::EndBatch() {
  if (FBatched.empty()) return;
  for (TListItems* items : FBatched) items->EndUpdate();
  FBatched.clear();
  FWindow.ShowItemCount();
}

void TAddSession::RowAdded(const TListItem& row) {
  FRows.insert(FWindow.DuplicateKey(row));
  FSetCount = FWindow.SectionView()->Items().Count();
}

// --- The loop ---

int RunAddLoop(TWindowServices& window, const QStringList& files, const QString& itemMarker,
               bool announceEach, TAddTally* tally) {
  const int n = static_cast<int>(files.size());
  const TListItems& contents = window.SectionView()->Items();
  const int before = contents.Count();
  const TAddingState& adding = window.Adding();
  TAddSession session(window);
  const bool properties = window.Document().Properties().Options.ScanProperties;
  const auto ahead = FactsAheadFor(window, files, properties);
  const bool factsAhead = adding.FactsAhead && adding.FactsAhead->Covers(files, properties);
  // Working from the facts ahead, AddFile runs no message loop of its own.
  if (factsAhead) session.BatchRows();
  TAddTimeRing ring;
  // A step of the command that runs it: Stop and the bar's reset are the command's.
  TLongRun run(window, TLongRun::kKeepStop);
  run.SetCount(n);
  // An AddFile that may run the message loop itself (over a long file) shows the progress of
  // every file. Otherwise the progress is set only when it can be seen: before the message loop
  // runs, and for the last file after the loop.
  const bool everyFile = !factsAhead;
  int last = -1;
  const auto showAdded = [&] {
    if (last < 0) return;
    run.Show(last);
    run.Status(AddedStatusText(files[last], adding.LastAddTime, ring.Estimate(), last, n, itemMarker));
  };
  const auto runMessageLoop = [&] {
    session.Publish();
    run.RunLoop();
  };
  for (int k = 0; k < n; ++k) {
    const QString& file = files[k];
    const bool due = k == 0 || run.Due();
    if (everyFile || due) {
      run.Show(k);
      if (announceEach) run.Status(QStringLiteral("Adding ") + file + QStringLiteral(" ..."));
    }
    if (due) runMessageLoop();
    const int rowsBefore = contents.Count();
    const int skipsBefore = session.Tally().Skipped();
    try {
      window.AddFile(file);
    } catch (const std::exception&) {
      // One file that cannot be read must not end the command.
    }
    // A file that neither became a row nor was left out for a stated reason failed on the way.
    if (contents.Count() == rowsBefore && session.Tally().Skipped() == skipsBefore)
      session.NoteSkip(TAddSkip::Unavailable);
    ring.Record(adding.LastAddTime);
    last = k;
    if (everyFile) showAdded();
    if (run.Due()) {
      showAdded();
      runMessageLoop();
    }
    if (run.Stopped()) break;
  }
  showAdded();
  runMessageLoop();
  const int added = contents.Count() - before;
  if (tally) {
    *tally = session.Tally();
    tally->Added = added;
  }
  return added;
}
