// The scratch pad commands that hand its files on: adding them to the selected section, zipping
// them and copying them to a folder.
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidgetItem>

#include <filesystem>
#include <memory>

#include "catalogue/busyscope.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/scratchpad/handlers.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "collection/entryrow.h"
#include "collection/variant.h"
#include "dialogs/listfiles.h"
#include "shared/boxes/boxes.h"
#include "shared/boxes/replacebox.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "shared/ziputils.h"

namespace {

// True when both names lead to one file (the same name, a link, a folder reached twice).
bool SameFile(const QString& a, const QString& b) {
  std::error_code error;
  return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                     QFile::encodeName(b).toStdString(), error) &&
         !error;
}

}  // namespace

void actScratchPadAssignToContentExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  window.ShowSectionView();
  window.ShowCollectionPage();
  if (context.Document().FileName().isEmpty()) {
    ShowWarning(window.ProgramVariant().Title,
                QStringLiteral("There is no collection currently loaded to assign to!"));
    return;
  }
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node || Ask(QStringLiteral("Are you sure?")) == 7) return;
  // The files go into the section view and are written back under the selected node's name.
  window.EnsureSelectedSectionShown();
  TLongRun run(window, TLongRun::kEntries | TLongRun::kKeepStop);
  int added = 0;
  {
    TBusyScope busy(window);
    if (!ReloadScratchPad(window)) return;
    run.ClearStop();
    const QStringList files = window.ScratchPad();
    TAddTally tally;
    // The count said is what was added; the paths that were not are named by reason.
    // The time estimate starts afresh rather than from the last add of another command.
    window.Adding().LastAddTime = 0;
    added = RunAddLoop(window, files, QStringLiteral(") Item ["), false, &tally);
    run.Status(QString::number(added) + QStringLiteral(" - files added.") + SkippedText(tally));
    if (Ask(QStringLiteral("Would you now like to clear the scratch pad?")) == 6 &&
        ChangeScratchPad(window, ClearScratchPad))
      run.Status(QStringLiteral("Scratch Pad Cleared!"));
    window.SaveSectionEntries(node->text(0));
  }
  context.Document().NoteEntriesAdded(node->text(0), added);
  run.Reset();
  window.AutoRebuildFilter();
}

void actScratchPadZipFilesExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  TBusyScope busy(window);
  if (!ReloadScratchPad(window)) return;
  const QStringList& pad = window.ScratchPad();
  if (pad.isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("Scratch Pad is empty!"));
    return;
  }
  if (pad.size() >= variant.ScratchZipAskFrom && Ask(variant.ScratchZipQuestion) == 7) return;
  std::unique_ptr<QFileDialog> dlgExport(
      MakeFileDialog(window.DialogParent(), "dlgExport", QStringLiteral("Create Zip File Of Scratch Pad..."),
                     QStringLiteral("Zip Files (*.zip)"), QFileDialog::AnyFile, QStringLiteral(".zip")));
  if (RunFileDialog(dlgExport.get(), QString())) {
    const QString zipFile = dlgExport->selectedFiles().first();
    window.SetStatus(QStringLiteral("Creating Output Zip [") + zipFile + QStringLiteral("]...."));
    // An existing archive of that name is replaced only by a complete new one, so a failed
    // write leaves it as it was.
    ZipFiles(zipFile, QFileInfo(zipFile).path(), pad);
    if (QFileInfo::exists(zipFile))
      window.SetStatus(QStringLiteral("Scratch Pad zipped to [") + zipFile + QStringLiteral("]"));
  }
  if (Ask(QStringLiteral("Would you like to now clear the list?")) == 6)
    ChangeScratchPad(window, ClearScratchPad);
}

void actScratchPadCopyToExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  QString folder;
  int failed = 0;
  TLongRun run(window, TLongRun::kEntries | TLongRun::kKeepStop);
  QFileDialog* dlgDir = window.FolderDialog();
  if (RunFileDialog(dlgDir, QString()) && ReloadScratchPad(window)) {
    folder = AppendBackslash(dlgDir->selectedFiles().first());
    const QStringList files = window.ScratchPad();
    run.SetCount(files.size());
    run.ClearStop();
    TReplaceQuestion replace;
    for (int k = 0; k < files.size(); ++k) {
      run.Step(k);
      const QString& source = files[k];
      const QString target = folder + QFileInfo(source).fileName();
      // A file already in the target folder is there: copying it onto itself could only
      // destroy it. A different file of that name is replaced only when the user says so; any
      // copy goes through a temporary file beside the target.
      const bool same = SameFile(source, target);
      const TReplaceQuestion::Choice choice =
          same || !IsExistingFile(source) ? TReplaceQuestion::Replace : replace.Ask(target);
      if (choice == TReplaceQuestion::Stop) break;
      if (choice == TReplaceQuestion::Skip) {
        run.Status(QStringLiteral("Kept [") + target + QStringLiteral("], not replaced by [") +
                   source + QStringLiteral("]"));
      } else {
        const bool copied = same || CopyFileKeepingTime(source, target).isEmpty();
        if (!copied) ++failed;
        run.Status((copied ? QStringLiteral("Copied [") : QStringLiteral("Failed to Copy [")) +
                   source + QStringLiteral("] to [") + target + QStringLiteral("]"));
      }
      if (run.Stopped()) break;
    }
  }
  run.Reset();
  // The question to clear the pad follows: a failure must still be in sight when it is asked.
  window.SetStatus(QStringLiteral("Completed Copy Scratch Pad Task") +
                   (failed > 0 ? QStringLiteral(" - ") + FormatThousands(failed) +
                                     QStringLiteral(" file(s) could not be copied to ") + folder
                               : QString()));
  if (Ask(QStringLiteral("Would you like to now clear the Scratch Pad?")) == 6 &&
      ChangeScratchPad(window, ClearScratchPad))
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("Scratch Pad is now empty!"));
}
