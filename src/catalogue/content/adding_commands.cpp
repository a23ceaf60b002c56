// The commands that feed files into the shown section: Add, Add Directory, Import from a list
// file, and the check that removes entries whose file has gone.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

#include "shared/playlist.h"
#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/addloop.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/listfile.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// The section tree and both side panels stay disabled while the loop adds files.
class TLockPanels {
 public:
  explicit TLockPanels(TfrmMain& form) : FWidgets{form.tvSections, form.pnlSection, form.pnlContent} {
    for (QWidget* w : FWidgets)
      if (w) w->setEnabled(false);
  }
  ~TLockPanels() {
    for (QWidget* w : FWidgets)
      if (w) w->setEnabled(true);
  }
  TLockPanels(const TLockPanels&) = delete;
  TLockPanels& operator=(const TLockPanels&) = delete;

 private:
  QWidget* FWidgets[3];
};

// These commands put rows into the section view and name them, and write the view back, by the
// selected node. When the keyboard moved the selection without showing that section, the view
// still holds another section's rows; the selected one is shown first, so rows and name agree.
void ShowSelectedSection(TfrmMain& form) {
  if (form.FCurrentSection != form.SelectedSectionNode()) form.tvSectionsClick();
}

void RemoveTwins(TEntryListView* view, const QString& section, const QString& guid) {
  for (int i; (i = TfrmMain::FindEntryRow(view, section, guid)) >= 0;) view->Items().Delete(i);
}

}  // namespace

void TfrmMain::actContentAddExecute() {
  TLongRun run(*this);
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  if (!SelectedSectionNode()) {
    ShowWarning(FVariant.Title, QStringLiteral("Please select a section to work on first!"));
    return;
  }
  nbList->setCurrentIndex(0);
  ShowSelectedSection(*this);
  int added = 0;
  if (RunFileDialog(dlgAdd, AppendBackslash(FLastImportDir), LastCollectionFolder())) {
    const QStringList files = dlgAdd->selectedFiles();
    pcProject->setCurrentIndex(0);
    TBusyScope busy(*this);
    {
      TLockPanels lock(*this);
      lvFiltered->Items().Clear();
      TAddTally tally;
      added = RunAddLoop(files, QStringLiteral(") Item ["), true, &tally);
      run.Status(QString::number(added) + QStringLiteral(" - files added.") + SkippedText(tally));
      if (added > 0) Document().NoteEntriesAdded(FCurrentSection->text(0), added);
      run.Reset();
      ReportUnstorableNames(tally);
    }
  }
  // Only this command's rows are new: after a cancelled dialog the filtered view still holds
  // the last filter's hits, which are not.
  if (added > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}

void TfrmMain::actContentAddDirectoryExecute() {
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  if (!SelectedSectionNode()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active section selected!"));
    return;
  }
  pcProject->setCurrentIndex(0);
  nbList->setCurrentIndex(0);
  ShowSelectedSection(*this);
  TLongRun run(*this);
  tvSections->setEnabled(false);
  int added = 0;
  if (RunFileDialog(dlgDir, AppendBackslash(Document().Properties().Options.DirScanFrom), LastCollectionFolder())) {
    const QString folder = AppendBackslash(dlgDir->selectedFiles().first());
    Document().SetScanFolder(folder);
    FLastImportDir = folder;
    TBusyScope busy(*this);
    lvFiltered->Items().Clear();
    const bool recurse =
        Ask(QStringLiteral("Recursively Search Directory?") + QStringLiteral("\n\r") + folder) == 6;
    QStringList files;
    int unstorable = 0;
    FindFiles(folder, files, Document().Properties().Options.FileTypes, recurse, &unstorable);
    TAddTally tally;
    {
      TLockPanels lock(*this);
      added = RunAddLoop(files, QStringLiteral(")) Item ["), false, &tally);
    }
    tally.Unstorable += unstorable;
    // What was added: a stop or files already in the section make it fewer than were found.
    SetStatus(FormatThousands(added) + FVariant.StatusFolderAdded + SkippedText(tally));
    // The new rows must reach the file on the next save like those of Add.
    if (added > 0) Document().NoteEntriesAdded(FCurrentSection->text(0), added);
    ReportUnstorableNames(tally);
  }
  tvSections->setEnabled(true);
  run.Reset();
  if (added > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}

void TfrmMain::actContentImportFromQVListExecute() {
  if (Document().FileName().isEmpty()) return;
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node) {
    ShowWarning(FVariant.Title, QStringLiteral("To import, must have a section selected!"));
    return;
  }
  pcProject->setCurrentIndex(0);
  FLastAddTime = 0;
  nbList->setCurrentIndex(0);
  ShowSelectedSection(*this);
  TBusyScope busy(*this);
  if (!RunFileDialog(dlgImportQVList, AppendBackslash(FLastImportDir), LastCollectionFolder())) return;
  TLongRun run(*this);
  const QString listFile = dlgImportQVList->selectedFiles().first();
  FLastImportDir = AppendBackslash(QFileInfo(listFile).path());
  QStringList lines;
  if (const TListFileRead read = ReadPlaylistFile(listFile, lines); !read.Ok()) {
    ShowWarning(FVariant.Title, read.Message);
    return;
  }
  TAddTally tally;
  const int added = RunAddLoop(lines, QStringLiteral(") Item ["), false, &tally);
  SetStatus(QStringLiteral("Imported [") + FormatThousands(added) +
            QStringLiteral("] Entries from (") + listFile + QStringLiteral(")") + SkippedText(tally));
  SaveSectionEntries(node->text(0));
  if (added > 0) Document().NoteEntriesAdded(node->text(0), added);
  ReportUnstorableNames(tally);
}

void TfrmMain::ReportUnstorableNames(const TAddTally& tally) {
  if (const QString text = UnstorableNamesText(tally); !text.isEmpty()) ShowWarning(FVariant.Title, text);
}

void TfrmMain::FindFolderFiles(const QString& folder, QStringList& files, bool recurse) {
  FindFiles(folder, files, Document().Properties().Options.FileTypes, recurse, &FUnstorableFound);
}

void TfrmMain::ReportUnstorableFound() {
  TAddTally tally;
  tally.Unstorable = std::exchange(FUnstorableFound, 0);
  ReportUnstorableNames(tally);
}

void TfrmMain::actContentCheckExistsExecute() {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (nbList->currentIndex() != 0 || Document().FileName().isEmpty() || !node) {
    ShowWarning(FVariant.Title,
                QStringLiteral("This action can only be executed while browsing a section!"));
    return;
  }
  // Only a plain Yes erases entries; closing the question is no consent.
  if (Ask(QStringLiteral("Are You Sure?")) != 6) return;
  ShowSelectedSection(*this);
  // An edit waiting in the quick editor reaches its entry before the rows move under it.
  WriteBackQuickEditor();
  const QString section = node->text(0);
  TListItems& rows = lvContents->Items();
  int removed = 0;
  TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop | TLongRun::kBusy);
  run.SetCount(rows.Count());
  pcProject->setCurrentIndex(0);
  // The erased entries and the section's new list reach the file in one write at the end.
  TCollectionScope collection(*this);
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
        RemoveTwins(lvAll, section, guid);
        RemoveTwins(lvFiltered, section, guid);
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
    FCurrentItemIndex = FQEditView ? FindEntryRow(FQEditView, FQEditSection, FQEditGuid) : -1;
    if (FCurrentItemIndex < 0) ClearQuickEditor();
    // The entry list must no longer name the erased entries.
    SaveSectionEntries(section);
    ShowWarning(FVariant.Title,
                FormatThousands(removed) +
                    QStringLiteral(" - Items have been removed and erased from the collection!"));
  } else {
    SetStatus(QStringLiteral("Check complete, nothing is missing!"));
  }
  AutoRebuildFilter();
}
