// Rename Selected Files To and Set Caption with Mask: a token mask expanded for each selected
// entry, with the masks used kept in the settings file's history "MaskMRU".
#include <QDateTime>
#include <QFileInfo>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/file_place.h"
#include "catalogue/content/handlers.h"
#include "catalogue/content/row_propagation.h"
#include "catalogue/content/token_masks.h"
#include "catalogue/content/views_update.h"
#include "catalogue/longrun.h"
#include "catalogue/options.h"
#include "collection/variant.h"
#include "dialogs/dlgrename.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

const QString kMaskHistory = QStringLiteral("MaskMRU");
constexpr int kMaskHistoryLimit = 51;  // more than this and only the oldest 50 stay

QStringList ReadMaskHistory(const QString& settingsFile) {
  QStringList history;
  if (settingsFile.isEmpty()) return history;
  TBigIniFile ini(settingsFile);
  ini.ReadNumberedList(kMaskHistory, history);
  return history;
}

void WriteMaskHistory(const QString& settingsFile, QStringList history, const QString& mask) {
  if (!mask.isEmpty() && !history.contains(mask, Qt::CaseInsensitive)) history << mask;
  if (history.size() > kMaskHistoryLimit) history = history.mid(0, kMaskHistoryLimit - 1);
  if (settingsFile.isEmpty()) return;
  TBigIniFile ini(settingsFile);
  ini.WriteNumberedList(kMaskHistory, history);
  ini.UpdateFile();
}

// The mask dialog filled with the history; the mask typed, or nothing after Cancel.
std::optional<QString> AskForMask(QWidget* owner, const QStringList& history, const QString& caption) {
  TfrmDLGRename& dialog = TfrmDLGRename::KeptFor(owner);
  dialog.Prepare(history, caption);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Mask();
}

// A name that would leave the row's folder, or name no file, cannot be a rename's target.
bool UsableFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// What a rename run did, told in the status bar when it ends: a row that could not be renamed
// is otherwise only named for a moment while the run goes on.
class TRenameOutcome {
 public:
  void Note(bool renamed, bool usableName, const QString& newPath) {
    if (renamed)
      ++FRenamed;
    else if (!usableName)
      ++FBadName;
    else if (QFileInfo::exists(newPath))
      ++FTaken;
    else
      ++FFailed;
  }
  QString Summary() const {
    QString text = QStringLiteral("Renamed [") + FormatThousands(FRenamed) + QStringLiteral("] files.");
    QStringList reasons;
    if (FTaken > 0) reasons << FormatThousands(FTaken) + QStringLiteral(" because a file of the new name exists");
    if (FBadName > 0) reasons << FormatThousands(FBadName) + QStringLiteral(" because the new name is not allowed there (it names no file in the folder)");
    if (FFailed > 0) reasons << FormatThousands(FFailed) + QStringLiteral(" because the file is missing or cannot be renamed");
    if (!reasons.isEmpty()) text += QStringLiteral(" Not renamed: ") + reasons.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
  }

 private:
  int FRenamed = 0, FTaken = 0, FBadName = 0, FFailed = 0;
};

// Which rows of a view are selected. Asking the view for each row copies its whole selection
// every time; the rows are read again only after the message loop ran, as nothing else in a
// command's loop selects or deselects a row.
class TSelection {
 public:
  explicit TSelection(const TEntryListView& view) : FView(view) { Refresh(); }
  void Refresh() { FRows = FView.SelectedRows(); }
  bool Contains(int row) const { return std::binary_search(FRows.cbegin(), FRows.cend(), row); }

 private:
  const TEntryListView& FView;
  std::vector<int> FRows;  // ascending
};

// The entries a run has given their new text. A filtered view lists an entry once for each of
// its featured values or keywords that match, and every listing shares the one row: the mask
// applied again would rename the file renamed a moment ago, or caption the new caption.
class TEntriesDone {
 public:
  bool Contains(const TListItem& row) const { return FRows.count(&row) > 0; }
  // False when the entry was done already.
  bool Add(const TListItem& row) { return FRows.insert(&row).second; }

 private:
  std::unordered_set<const TListItem*> FRows;
};

// Asks memory for the row's texts, one row of thousands and rarely in the cache: they arrive
// while its file is renamed, and its entry is written from them right after.
void FetchTexts(const TListItem& row) {
  for (int k = 0; k < entryrow::kHeldCount; ++k) __builtin_prefetch(row.SubItems[k].constData());
}

// The status of the row last renamed, or not: the status bar is only seen when the window
// repaints, so its text is put together then (and when the rows end), not once per row.
class TRowStatus {
 public:
  explicit TRowStatus(TLongRun& run) : FRun(run) {}
  void Renamed(const QString& oldName, const QString& newName) {
    FAny = FRenamed = true;
    FOld = oldName;
    FNew = newName;
  }
  void Failed(const QString& oldPath) {
    FAny = true;
    FRenamed = false;
    FOld = oldPath;
  }
  // The bar at `position` and the message loop, when it is due; true when it ran.
  bool Pace(int position) {
    if (!FRun.Due()) return false;
    Say();
    FRun.Show(position);
    FRun.RunLoop();
    return true;
  }
  void Say() {
    if (!FAny) return;
    FRun.Status(FRenamed ? QStringLiteral("Renaming [") + FOld + QStringLiteral("] to [") + FNew + QLatin1Char(']')
                         : QStringLiteral("Error renaming file [") + FOld + QLatin1Char(']'));
  }

 private:
  TLongRun& FRun;
  bool FAny = false, FRenamed = false;
  QString FOld, FNew;
};

}  // namespace

// The facts a mask needs besides the row. The clock texts follow the clock while a command runs;
// they are formatted again only when the second changes, not once per row.
class TMaskFacts {
 public:
  explicit TMaskFacts(const TWindowServices& window) {
    const QTreeWidgetItem* shown = window.SelectedSectionNode();
    FContext.Section = shown ? shown->text(0) : QStringLiteral("Unknown");
  }
  const TMaskContext& For(int index) {
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != FSecond) {
      const QDateTime now = QDateTime::currentDateTime();
      FContext.Time = MaskTimeText(now.time());
      FContext.Date = MaskDateText(now.date());
      FSecond = second;
    }
    FContext.Position = index + 1;
    return FContext;
  }

 private:
  TMaskContext FContext;
  qint64 FSecond = -1;
};

void actContentRenameToExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TLongRun run(context);
  const QString& settingsFile = window.Options().SettingsFile;
  const QStringList history = ReadMaskHistory(settingsFile);
  const std::optional<QString> mask = AskForMask(window.DialogParent(), history, QString());
  if (mask && mask->isEmpty()) {
    // Every file would be named by its extension alone, a hidden file: nothing is renamed.
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("The file mask is empty, no file was renamed."));
  } else if (mask) {
    TEntryListView* view = window.CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(window);
    run.SetCount(items.Count());
    std::optional<TViewsUpdate> update(std::in_place, window);
    TMaskFacts facts(window);
    const TTokenMask expand(*mask);
    TRenameOutcome outcome;
    TRowStatus status(run);
    TSelection selection(*view);
    TEntriesDone renamedRows;
    try {
      for (int i = 0; i < items.Count(); ++i) {
        if (selection.Contains(i) && !renamedRows.Contains(std::as_const(items)[i])) {
          TListItem& row = items[i];
          FetchTexts(row);
          QString name = expand.Expand(row, facts.For(i));
          const QString oldPath = EntryFilePath(row);
          if (MaskFileExt(name).isEmpty()) name += MaskFileExt(row.FileName());
          const QString newPath = AppendBackslash(row.Folder()) + name;
          // A missing file fails the rename itself; only a name that stays needs the check.
          const bool usable = UsableFileName(name);
          const bool renamed = usable && (newPath == oldPath ? IsExistingFile(oldPath)
                                                             : RenameNoReplace(oldPath, newPath));
          outcome.Note(renamed, usable, newPath);
          if (renamed) {
            renamedRows.Add(row);
            status.Renamed(row.FileName(), name);
            row.SetFileName(name);
            PropagateRow(window, view, i);
          } else {
            status.Failed(oldPath);
          }
          if (status.Pace(i)) selection.Refresh();
          run.Tick();
        }
        if (run.Stopped()) break;
      }
    } catch (...) {
      status.Say();
      throw;
    }
    status.Say();
    update.reset();
    WriteMaskHistory(settingsFile, history, *mask);
    context.Document().NoteEntryChanged();
    run.Reset();
    // Each renamed row reached its entry and every view showing it as it went, so the
    // section is not read in again. An edit waiting in the quick editor is written, as leaving
    // the section would, and the editor lets go of a row whose file now has another name.
    window.WriteBackQuickEditor();
    window.ClearQuickEditor();
    window.ForgetCurrentItem();
    run.Status(outcome.Summary());
  }
  // The filter tree lists no file names: a rename leaves it as it stands.
}

void actContentSetCaptionExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop);
  const QString& settingsFile = window.Options().SettingsFile;
  const QStringList history = ReadMaskHistory(settingsFile);
  const std::optional<QString> mask =
      AskForMask(window.DialogParent(), history, QStringLiteral("Change Caption with Mask"));
  if (mask) {
    TEntryListView* view = window.CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(window);
    // An edit waiting in the quick editor reaches its entry first, so the new captions win.
    window.WriteBackQuickEditor();
    run.SetCount(items.Count());
    TMaskFacts facts(window);
    const TTokenMask expand(*mask);
    TEntriesDone captioned;
    for (int i : view->SelectedRows()) {
      if (!captioned.Add(std::as_const(items)[i])) continue;
      TListItem& row = items[i];
      const QString caption = expand.Expand(row, facts.For(i));
      while (row.SubItems.size() <= entryrow::kCaption) row.SubItems << QString();
      row.SetEntryCaption(caption);
      // The row's own section and GUID name its entry, whichever view it is in.
      PropagateRow(window, view, i);
      run.Show(i);
      run.Pace();
      run.Tick();
    }
    WriteMaskHistory(settingsFile, history, *mask);
    context.Document().NoteEntryChanged();
    run.Reset();
    // The editor would show the old caption and drop whatever is typed into it next.
    window.ClearQuickEditor();
    window.ForgetCurrentItem();
    // The section view's rows are those of the section loaded, which the tree's selection need
    // not name any more.
    if (QTreeWidgetItem* loaded = window.SectionViewNode()) window.SaveSectionEntries(loaded->text(0));
    window.SetStatus(QString());
  }
  run.Reset();
  window.AutoRebuildFilter();
}
