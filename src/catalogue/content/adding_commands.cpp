// The commands that feed files into the shown section: Add, Add Directory, Import from a list
// file, and the check that removes entries whose file has gone.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/handlers.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "collection/variant.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/listfile.h"
#include "shared/pathutils.h"
#include "shared/playlist.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// The section tree and both side panels stay disabled while the loop adds files.
class TLockPanels {
 public:
  explicit TLockPanels(TWindowServices& window) : FWindow(window) { FWindow.EnableSectionPanes(false); }
  ~TLockPanels() { FWindow.EnableSectionPanes(true); }
  TLockPanels(const TLockPanels&) = delete;
  TLockPanels& operator=(const TLockPanels&) = delete;

 private:
  TWindowServices& FWindow;
};

// These commands put rows into the section view and name them, and write the view back, by the
// selected node. When the keyboard moved the selection without showing that section, the view
// still holds another section's rows; the selected one is shown first, so rows and name agree.
void ShowSelectedSection(TWindowServices& window) {
  if (window.SectionViewNode() != window.SelectedSectionNode()) window.ClickSelectedSection();
}

void RemoveTwins(TWindowServices& window, TEntryListView* view, const QString& section, const QString& guid) {
  for (int i; (i = window.RowOfEntry(view, section, guid)) >= 0;) view->Items().Delete(i);
}

}  // namespace

void actContentAddExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const QString& title = window.ProgramVariant().Title;
  TLongRun run(context);
  if (document.FileName().isEmpty()) {
    ShowWarning(title, QStringLiteral("Must have an active filename!"));
    return;
  }
  if (!window.SelectedSectionNode()) {
    ShowWarning(title, QStringLiteral("Please select a section to work on first!"));
    return;
  }
  window.ShowSectionView();
  ShowSelectedSection(window);
  int added = 0;
  if (RunFileDialog(window.AddFilesDialog(), AppendBackslash(window.LastImportFolder()),
                    window.LastCollectionFolder())) {
    const QStringList files = window.AddFilesDialog()->selectedFiles();
    window.ShowCollectionPage();
    TBusyScope busy(window);
    {
      TLockPanels lock(window);
      window.FilteredView()->Items().Clear();
      TAddTally tally;
      added = RunAddLoop(window, files, QStringLiteral(") Item ["), true, &tally);
      run.Status(QString::number(added) + QStringLiteral(" - files added.") + SkippedText(tally));
      if (added > 0) document.NoteEntriesAdded(window.SectionViewNode()->text(0), added);
      run.Reset();
      ReportUnstorableNames(title, tally);
    }
  }
  // Only this command's rows are new: after a cancelled dialog the filtered view still holds
  // the last filter's hits, which are not.
  if (added > 0) window.ShowRecentlyAdded();
  window.AutoRebuildFilter();
}

void actContentAddDirectoryExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const Variant& variant = window.ProgramVariant();
  if (document.FileName().isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  if (!window.SelectedSectionNode()) {
    ShowWarning(variant.Title, QStringLiteral("Must have an active section selected!"));
    return;
  }
  window.ShowCollectionPage();
  window.ShowSectionView();
  ShowSelectedSection(window);
  TLongRun run(context);
  window.SectionTree()->setEnabled(false);
  int added = 0;
  if (RunFileDialog(window.FolderDialog(), AppendBackslash(document.Properties().Options.DirScanFrom),
                    window.LastCollectionFolder())) {
    const QString folder = AppendBackslash(window.FolderDialog()->selectedFiles().first());
    document.SetScanFolder(folder);
    window.LastImportFolder() = folder;
    TBusyScope busy(window);
    window.FilteredView()->Items().Clear();
    const bool recurse =
        Ask(QStringLiteral("Recursively Search Directory?") + QStringLiteral("\n\r") + folder) == 6;
    QStringList files;
    int unstorable = 0;
    FindFiles(folder, files, document.Properties().Options.FileTypes, recurse, &unstorable);
    TAddTally tally;
    {
      TLockPanels lock(window);
      added = RunAddLoop(window, files, QStringLiteral(")) Item ["), false, &tally);
    }
    tally.Unstorable += unstorable;
    // What was added: a stop or files already in the section make it fewer than were found.
    window.SetStatus(FormatThousands(added) + variant.StatusFolderAdded + SkippedText(tally));
    // The new rows must reach the file on the next save like those of Add.
    if (added > 0) document.NoteEntriesAdded(window.SectionViewNode()->text(0), added);
    ReportUnstorableNames(variant.Title, tally);
  }
  window.SectionTree()->setEnabled(true);
  run.Reset();
  if (added > 0) window.ShowRecentlyAdded();
  window.AutoRebuildFilter();
}

void actContentImportFromQVListExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const QString& title = window.ProgramVariant().Title;
  if (document.FileName().isEmpty()) return;
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node) {
    ShowWarning(title, QStringLiteral("To import, must have a section selected!"));
    return;
  }
  window.ShowCollectionPage();
  window.Adding().LastAddTime = 0;
  window.ShowSectionView();
  ShowSelectedSection(window);
  TBusyScope busy(window);
  if (!RunFileDialog(window.ImportListDialog(), AppendBackslash(window.LastImportFolder()),
                     window.LastCollectionFolder()))
    return;
  TLongRun run(context);
  const QString listFile = window.ImportListDialog()->selectedFiles().first();
  window.LastImportFolder() = AppendBackslash(QFileInfo(listFile).path());
  QStringList lines;
  if (const TListFileRead read = ReadPlaylistFile(listFile, lines); !read.Ok()) {
    ShowWarning(title, read.Message);
    return;
  }
  TAddTally tally;
  const int added = RunAddLoop(window, lines, QStringLiteral(") Item ["), false, &tally);
  window.SetStatus(QStringLiteral("Imported [") + FormatThousands(added) +
                   QStringLiteral("] Entries from (") + listFile + QStringLiteral(")") + SkippedText(tally));
  window.SaveSectionEntries(node->text(0));
  if (added > 0) document.NoteEntriesAdded(node->text(0), added);
  ReportUnstorableNames(title, tally);
}

void actContentCheckExistsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& title = window.ProgramVariant().Title;
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (window.CurrentListView() != window.SectionView() || context.Document().FileName().isEmpty() || !node) {
    ShowWarning(title, QStringLiteral("This action can only be executed while browsing a section!"));
    return;
  }
  // Only a plain Yes erases entries; closing the question is no consent.
  if (Ask(QStringLiteral("Are You Sure?")) != 6) return;
  ShowSelectedSection(window);
  // An edit waiting in the quick editor reaches its entry before the rows move under it.
  window.WriteBackQuickEditor();
  const QString section = node->text(0);
  TListItems& rows = window.SectionView()->Items();
  int removed = 0;
  TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop | TLongRun::kBusy);
  run.SetCount(rows.Count());
  window.ShowCollectionPage();
  // The erased entries and the section's new list reach the file in one write at the end.
  TCollectionScope collection(window);
  {
    TCollectionIni& ini = collection.File();
    for (int i = rows.Count() - 1; i >= 0; --i) {
      run.Show(i);
      const TListItem& row = rows[i];
      const QString name = row.FileName();
      const QFileInfo file(AppendBackslash(row.SubItems.value(0)) + name);
      run.Status(QStringLiteral("Checking ") + name + QStringLiteral(" ..."));
      if (file.exists() && !file.isDir()) {
        run.Status(name + QStringLiteral(" found."));
      } else {
        run.Status(name + QStringLiteral(" missing!"));
        const QString guid = row.SubItems.value(12);
        ini.EraseSection(section + QLatin1Char('_') + guid);
        RemoveTwins(window, window.AllView(), section, guid);
        RemoveTwins(window, window.FilteredView(), section, guid);
        rows.Delete(i);
        ++removed;
      }
      run.Pace();
      run.Tick();
    }
  }
  if (removed > 0) {
    // The quick editor follows its entry to the row it moved to; an entry that is gone leaves
    // nothing to edit.
    context.Document().NoteEntriesErased(section);
    // The entry list must no longer name the erased entries.
    window.SaveSectionEntries(section);
    ShowWarning(title, FormatThousands(removed) +
                           QStringLiteral(" - Items have been removed and erased from the collection!"));
  } else {
    window.SetStatus(QStringLiteral("Check complete, nothing is missing!"));
  }
  window.AutoRebuildFilter();
}
