// The commands that remove entries or work on their files: Delete, Clear, Copy Filename, Copy
// To, Move To, Zip To and the export of the selected entries as a list file.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/fileplace.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/entryrows.h"
#include "collection/archiveformat.h"
#include "platform/errors.h"
#include "shared/boxes/boxes.h"
#include "shared/boxes/replacebox.h"
#include "shared/fileutils.h"
#include "shared/listfile.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "shared/ziputils.h"
#include "widgets/entrylist.h"

namespace {

struct TRemoveTexts {
  const char* notHere;
  const char* question;   // before the count
  const char* diskQuestion;
};

const TRemoveTexts kDeleteTexts = {"Cannot Delete from Here!\n\rCan only delete browsing a section.",
                                   "This will remove [",
                                   "Remove from disk as well?\n\rFiles are deleted to recycle bin."};
const TRemoveTexts kClearTexts = {"This action can only be executed while browsing a section!",
                                  "This will clear [", "Remove from disk as well?"};


// Delete (the selected rows) and Clear (every row) of the section view.
void RemoveEntries(TfrmMain& form, bool all) {
  const TRemoveTexts& texts = all ? kClearTexts : kDeleteTexts;
  const QString& title = form.FVariant.Title;
  if (form.nbList->currentIndex() != 0) return ShowWarning(title, QString::fromUtf8(texts.notHere));
  if (form.Document().FileName().isEmpty())
    return ShowWarning(title, QStringLiteral("Must have an active filename!"));
  // The rows in the section view are those of the section loaded last, whatever the tree's
  // selection says now: that section is the one whose entries are removed and written back.
  if (!form.SelectedSectionNode() || !form.FCurrentSection)
    return ShowWarning(title, QStringLiteral("No active section selected!"));
  form.pcProject->setCurrentIndex(0);
  TEntryListView* view = form.lvContents;
  TListItems& rows = view->Items();
  const int count = all ? rows.Count() : view->SelCount();
  if (Ask(QString::fromUtf8(texts.question) + FormatThousands(count) +
          QStringLiteral("] items, are you sure?")) != 6)
    return;
  const bool fromDisk = Ask(QString::fromUtf8(texts.diskQuestion)) == 6;
  std::optional<TBusyScope> busy;
  if (all) busy.emplace(form);
  const QString section = form.FCurrentSection->text(0);
  int kept = 0;
  // The other views lose their rows of these entries first: a row left there of an entry
  // already erased would let the quick editor write it back while the loop below runs.
  QSet<QString> guids;
  for (int i = 0; i < rows.Count(); ++i)
    if (all || view->Selected(i)) guids.insert(AsciiUpper(SubItem(rows[i], entryrow::kGUID)));
  RemoveEntryRows(form.lvAll, section, guids);
  RemoveEntryRows(form.lvFiltered, section, guids);
  TLongRun run(form, TLongRun::kEntries | TLongRun::kKeepStop);
  {
    TCollectionScope file(form);
    run.SetCount(rows.Count());
    for (int i = rows.Count() - 1; i >= 0; --i) {
      run.Step(i);
      if (!all && !view->Selected(i)) continue;
      const TListItem& row = rows[i];
      const QString path = EntryFilePath(row);
      run.Status(all ? QStringLiteral("Deleting [") + row.FileName() + QStringLiteral("] ") +
                           FormatThousands(i) + QStringLiteral(" of ") +
                           FormatThousands(rows.Count() - 1)
                     : QStringLiteral("Deleting [") + row.FileName() + QLatin1Char(']'));
      file.File().EraseSection(EntrySectionName(row));
      rows.Delete(i);
      // The trash only: a file that cannot go there stays where it is.
      if (fromDisk && IsExistingFile(path) && !RecycleFile(path, true, false)) ++kept;
      run.Tick();
    }
  }
  form.FCurrentItemIndex = -1;
  form.SaveSectionEntries(section);
  run.Reset();
  form.AutoRebuildFilter();
  if (kept > 0)
    form.SetStatus(FormatThousands(kept) +
                   QStringLiteral(" file(s) could not be moved to the recycle bin and stay on disk."));
}

// Copy To and Move To: the folder chosen, then each selected row's file copied or moved there.
void CopyOrMoveSelected(TfrmMain& form, bool move) {
  form.CreateFileDialogs();
  form.dlgDir->setWindowTitle(QStringLiteral("Select Destination Directory"));
  const QString start = form.Document().FileName().isEmpty()
                            ? form.FLastImportDir
                            : AppendBackslash(QFileInfo(form.Document().FileName()).absolutePath());
  if (!RunFileDialog(form.dlgDir, start)) return;
  const QString folder = AppendBackslash(form.dlgDir->selectedFiles().first());
  form.FLastImportDir = folder;
  TLongRun run(form);
  TEntryListView* view = form.CurrentListView();
  TListItems& rows = view->Items();
  TCollectionScope file(form);
  TReplaceQuestion replace;
  bool cancelled = false;
  int failed = 0;
  run.SetCount(rows.Count());
  for (int i = 0; i < rows.Count(); ++i) {
    run.Step(i);
    if (view->Selected(i) && !cancelled) {
      TListItem& row = rows[i];
      const QString from = EntryFilePath(row);
      const QString to = folder + row.FileName();
      // A file already in the chosen folder is not copied onto itself, nor then removed; a
      // different file of that name is replaced only when the user says so. A missing source
      // asks nothing: it could not replace anything.
      if (!IsExistingFile(from)) {
        ++failed;
      } else if (!SameFileOnDisk(from, to)) {
        const TReplaceQuestion::Choice choice = replace.Ask(to);
        cancelled = choice == TReplaceQuestion::Stop;
        if (choice == TReplaceQuestion::Replace) {
          if (!move) {
            if (!CopyFileVerified(from, to)) ++failed;
          } else if (MoveFileVerified(from, to)) {
            row.SetFolder(folder);
          } else {
            ++failed;
          }
        }
      }
    }
    // Every row is written back, also after Cancel: the rows moved so far have new folders.
    if (move) form.PropagateRow(view, i);
    run.Tick();
    if (run.Stopped() || (cancelled && !move)) break;
  }
  run.Reset();
  if (move) {
    form.Document().NoteEntryChanged();
    form.tvSectionsClick();
  }
  // Without this the user cannot tell a folder that refused the files from one that took them.
  if (failed > 0)
    form.SetStatus(FormatThousands(failed) +
                   (move ? QStringLiteral(" file(s) could not be moved to ")
                         : QStringLiteral(" file(s) could not be copied to ")) +
                   folder);
}

}  // namespace

void TfrmMain::actContentDeleteExecute() { RemoveEntries(*this, false); }

void TfrmMain::actContentClearExecute() { RemoveEntries(*this, true); }

void TfrmMain::actContentCopyFilenameExecute() {
  TEntryListView* view = CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  QApplication::clipboard()->setText(path);
  SetStatus(path + QStringLiteral(" - Copied to clipboard!"));
}

void TfrmMain::actContentCopyToExecute() { CopyOrMoveSelected(*this, false); }

void TfrmMain::actContentMoveToExecute() { CopyOrMoveSelected(*this, true); }

void TfrmMain::actContentZipToExecute() {
  TBusyScope busy(*this);
  QStringList files;
  TLongRun run(*this);
  TEntryListView* view = CurrentListView();
  const TListItems& rows = view->Items();
  run.SetCount(rows.Count());
  for (int i = 0; i < rows.Count(); ++i) {
    if (view->Selected(i)) {
      run.Step(i);
      files << EntryFilePath(rows[i]);
    }
    if (run.Stopped()) break;
  }
  run.Reset();
  if (run.Stopped()) return;

  QFileDialog dlgExport(this, QStringLiteral("Export selected to a ZIP file..."));
  dlgExport.setObjectName(QStringLiteral("dlgExport"));
  dlgExport.setOption(QFileDialog::DontUseNativeDialog);
  dlgExport.setAcceptMode(QFileDialog::AcceptSave);
  dlgExport.setFileMode(QFileDialog::AnyFile);
  dlgExport.setDefaultSuffix(QStringLiteral("zip"));
  dlgExport.setNameFilter(QStringLiteral("Zip Files (*.zip)"));
  const QTreeWidgetItem* shown = SelectedSectionNode();
  // A section name may hold a "/", which would point the proposal into a folder.
  const QString proposed = shown ? SafeMemberName(shown->text(0)) + QStringLiteral(".zip") : QString();
  const QString base = Document().FileName().isEmpty() ? FLastImportDir : CollectionFolder();
  if (!RunFileDialog(&dlgExport, base, QString(), proposed)) return;
  const QString zipName = dlgExport.selectedFiles().first();

  bool created = false;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestoreCursor {
      ~TRestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    run.Say(QStringLiteral("Zipping files... Please wait, this could take awhile..."));
    // The archive is written beside its name and put in place only when complete, so a failed
    // write leaves an older archive of that name as it was; it is reported as not created.
    try {
      ZipFiles(zipName, base, files);
      created = IsExistingFile(zipName);
    } catch (const EHoardexError&) {
      created = false;
    }
  }
  if (created) {
    const QString text = QStringLiteral("Zip File Created @ ") + zipName;
    SetStatus(text);
    QMessageBox::information(this, FVariant.FormCaption, text);
    run.RunLoop();
  } else {
    ShowWarning(FVariant.Title, zipName + QStringLiteral(" -  was not created!"));
  }
}

void TfrmMain::actContentSaveAsQVListExecute() { ExportSelectedList(QString()); }

QString TfrmMain::ExportSelectedList(const QString& folder) {
  TEntryListView* view = CurrentListView();
  if (view->SelCount() == 0) {
    SetStatus(QStringLiteral("No entries selected, nothing was exported."));
    return QString();
  }
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return QString();
  }
  if (!SelectedSectionNode()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active section selected!"));
    return QString();
  }
  if (!CheckModifiedSave()) return QString();
  QFileDialog dlgExportQVList(this, FVariant.ExportListTitle);
  dlgExportQVList.setObjectName(QStringLiteral("dlgExportQVList"));
  dlgExportQVList.setOption(QFileDialog::DontUseNativeDialog);
  dlgExportQVList.setAcceptMode(QFileDialog::AcceptSave);
  dlgExportQVList.setFileMode(QFileDialog::AnyFile);
  dlgExportQVList.setNameFilter(FVariant.ExportListFilter);
  QString suffix = FVariant.ExportListDefaultExt;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dlgExportQVList.setDefaultSuffix(suffix);
  if (!RunFileDialog(&dlgExportQVList, folder)) return QString();
  const QString listFile = dlgExportQVList.selectedFiles().first();
  QStringList paths;
  for (int i : view->SelectedRows()) paths << EntryFilePath(view->Items()[i]);
  SaveListFile(listFile, paths);
  SetStatus(FVariant.ListExportStatus + listFile + QLatin1Char(')'));
  return listFile;
}
