// The commands that remove entries or work on their files: Delete, Clear, Copy Filename, Copy
// To, Move To, Zip To and the export of the selected entries as a list file.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidget>

#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/file_place.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/handlers.h"
#include "catalogue/content/row_propagation.h"
#include "catalogue/views/entryrows.h"
#include "collection/variant.h"
#include "collection/archiveformat.h"
#include "platform/errors.h"
#include "shared/boxes/boxes.h"
#include "shared/boxes/replacebox.h"
#include "shared/fileutils.h"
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
void RemoveEntries(TCommandContext& context, bool all) {
  TWindowServices& form = context.Window();
  const TRemoveTexts& texts = all ? kClearTexts : kDeleteTexts;
  const QString& title = form.ProgramVariant().Title;
  if (form.CurrentListView() != form.SectionView()) return ShowWarning(title, QString::fromUtf8(texts.notHere));
  if (context.Document().FileName().isEmpty())
    return ShowWarning(title, QStringLiteral("Must have an active filename!"));
  // The rows in the section view are those of the section loaded last, whatever the tree's
  // selection says now: that section is the one whose entries are removed and written back.
  if (!form.SelectedSectionNode() || !form.SectionViewNode())
    return ShowWarning(title, QStringLiteral("No active section selected!"));
  form.ShowCollectionPage();
  TEntryListView* view = form.SectionView();
  TListItems& rows = view->Items();
  const int count = all ? rows.Count() : view->SelCount();
  if (Ask(QString::fromUtf8(texts.question) + FormatThousands(count) +
          QStringLiteral("] items, are you sure?")) != 6)
    return;
  const bool fromDisk = Ask(QString::fromUtf8(texts.diskQuestion)) == 6;
  std::optional<TBusyScope> busy;
  if (all) busy.emplace(form);
  const QString section = form.SectionViewNode()->text(0);
  int kept = 0;
  // The other views lose their rows of these entries first: a row left there of an entry
  // already erased would let the quick editor write it back while the loop below runs.
  QSet<QString> guids;
  for (int i = 0; i < rows.Count(); ++i)
    if (all || view->Selected(i)) guids.insert(AsciiUpper(SubItem(rows[i], entryrow::kGUID)));
  RemoveEntryRows(form.AllView(), section, guids);
  RemoveEntryRows(form.FilteredView(), section, guids);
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
  // The quick editor, which follows the document, must not go on showing an entry that is gone,
  // its picture least of all.
  context.Document().NoteEntriesErased(section);
  form.ForgetCurrentItem();
  form.SaveSectionEntries(section);
  run.Reset();
  form.AutoRebuildFilter();
  if (kept > 0)
    form.SetStatus(FormatThousands(kept) +
                   QStringLiteral(" file(s) could not be moved to the recycle bin and stay on disk."));
}

// Copy To and Move To: the folder chosen, then each selected row's file copied or moved there.
void CopyOrMoveSelected(TCommandContext& context, bool move) {
  TWindowServices& form = context.Window();
  QFileDialog* dlgDir = form.FolderDialog();
  dlgDir->setWindowTitle(QStringLiteral("Select Destination Directory"));
  const QString start = context.Document().FileName().isEmpty()
                            ? form.LastImportFolder()
                            : AppendBackslash(QFileInfo(context.Document().FileName()).absolutePath());
  if (!RunFileDialog(dlgDir, start)) return;
  const QString folder = AppendBackslash(dlgDir->selectedFiles().first());
  form.LastImportFolder() = folder;
  TLongRun run(context);
  TEntryListView* view = form.CurrentListView();
  TListItems& rows = view->Items();
  TCollectionScope file(form);
  TReplaceQuestion replace;
  bool cancelled = false;
  int failed = 0;
  // Two selected entries may name files of one name in different folders. The file the first
  // one moved here has no other copy left, so the second must not replace it.
  QSet<QString> movedHere;
  // A view may list one entry twice: the file the first listing copied is not the different file
  // the replace question speaks of, and the second listing has nothing to ask.
  QHash<QString, QString> copiedHere;  // target, by the source copied there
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
      // A view may list one entry twice; its file, moved here already, is in place.
      if (!IsExistingFile(from) || (move && movedHere.contains(to) && !SameFileOnDisk(from, to))) {
        ++failed;
      } else if (!move && copiedHere.value(to) == from) {
        // Copied there a moment ago.
      } else if (!SameFileOnDisk(from, to)) {
        const TReplaceQuestion::Choice choice = replace.Ask(to);
        cancelled = choice == TReplaceQuestion::Stop;
        if (choice == TReplaceQuestion::Replace) {
          if (!move) {
            if (CopyFileVerified(from, to))
              copiedHere.insert(to, from);
            else
              ++failed;
          } else if (MoveFileVerified(from, to)) {
            row.SetFolder(folder);
            movedHere.insert(to);
          } else {
            ++failed;
          }
        }
      }
    }
    // Every row is written back, also after Cancel: the rows moved so far have new folders.
    if (move) PropagateRow(form, view, i);
    run.Tick();
    if (run.Stopped() || (cancelled && !move)) break;
  }
  run.Reset();
  if (move) {
    context.Document().NoteEntryChanged();
    form.ClickSelectedSection();
  }
  // Without this the user cannot tell a folder that refused the files from one that took them.
  if (failed > 0)
    form.SetStatus(FormatThousands(failed) +
                   (move ? QStringLiteral(" file(s) could not be moved to ")
                         : QStringLiteral(" file(s) could not be copied to ")) +
                   folder);
}

}  // namespace

void actContentDeleteExecute(TCommandContext& context) { RemoveEntries(context, false); }

void actContentClearExecute(TCommandContext& context) { RemoveEntries(context, true); }

void actContentCopyFilenameExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TEntryListView* view = window.CurrentListView();
  const int index = window.SelectedRowOf(view);
  if (index < 0) return;
  const QString path = EntryFilePath(view->Items()[index]);
  QApplication::clipboard()->setText(path);
  window.SetStatus(path + QStringLiteral(" - Copied to clipboard!"));
}

void actContentCopyToExecute(TCommandContext& context) { CopyOrMoveSelected(context, false); }

void actContentMoveToExecute(TCommandContext& context) { CopyOrMoveSelected(context, true); }

void actContentZipToExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TBusyScope busy(window);
  QStringList files;
  TLongRun run(context);
  TEntryListView* view = window.CurrentListView();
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

  QFileDialog dlgExport(window.DialogParent(), QStringLiteral("Export selected to a ZIP file..."));
  dlgExport.setObjectName(QStringLiteral("dlgExport"));
  dlgExport.setOption(QFileDialog::DontUseNativeDialog);
  dlgExport.setAcceptMode(QFileDialog::AcceptSave);
  dlgExport.setFileMode(QFileDialog::AnyFile);
  dlgExport.setDefaultSuffix(QStringLiteral("zip"));
  dlgExport.setNameFilter(QStringLiteral("Zip Files (*.zip)"));
  const QTreeWidgetItem* shown = window.SelectedSectionNode();
  // A section name may hold a "/", which would point the proposal into a folder.
  const QString proposed = shown ? SafeMemberName(shown->text(0)) + QStringLiteral(".zip") : QString();
  const QString base = context.Document().FileName().isEmpty() ? window.LastImportFolder() : window.CollectionFolder();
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
    window.SetStatus(text);
    QMessageBox::information(window.DialogParent(), window.ProgramVariant().FormCaption, text);
    run.RunLoop();
  } else {
    ShowWarning(window.ProgramVariant().Title, zipName + QStringLiteral(" -  was not created!"));
  }
}

void actContentSaveAsQVListExecute(TCommandContext& context) { context.Window().ExportSelectedAsList(); }
