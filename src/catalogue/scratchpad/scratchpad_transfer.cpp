// The scratch pad commands that hand its files on: adding them to the selected section, zipping
// them and copying them to a folder.
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "catalogue/busyscope.h"
#include "catalogue/content/addloop.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "collection/entryrow.h"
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

void TfrmMain::actScratchPadAssignToContentExecute() {
  nbList->setCurrentIndex(0);
  pcProject->setCurrentIndex(0);
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("There is no collection currently loaded to assign to!"));
    return;
  }
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node || Ask(QStringLiteral("Are you sure?")) == 7) return;
  // The files go into the section view and are written back under the selected node's name.
  if (FCurrentSection != node) tvSectionsClick();
  TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
  int added = 0;
  {
    TBusyScope busy(*this);
    if (!ReloadScratchPad()) return;
    FLastAddTime = 0;
    run.ClearStop();
    const QStringList files = FScratchPad;
    TAddTally tally;
    // The count said is what was added; the paths that were not are named by reason.
    added = RunAddLoop(files, QStringLiteral(") Item ["), false, &tally);
    run.Status(QString::number(added) + QStringLiteral(" - files added.") + SkippedText(tally));
    if (Ask(QStringLiteral("Would you now like to clear the scratch pad?")) == 6 &&
        ChangeScratchPad(ClearScratchPad))
      run.Status(QStringLiteral("Scratch Pad Cleared!"));
    SaveSectionEntries(node->text(0));
  }
  Document().NoteEntriesAdded(node->text(0), added);
  run.Reset();
  AutoRebuildFilter();
}

void TfrmMain::actScratchPadZipFilesExecute() {
  TBusyScope busy(*this);
  if (!ReloadScratchPad()) return;
  if (FScratchPad.isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Scratch Pad is empty!"));
    return;
  }
  if (FScratchPad.size() >= FVariant.ScratchZipAskFrom && Ask(FVariant.ScratchZipQuestion) == 7)
    return;
  std::unique_ptr<QFileDialog> dlgExport(
      MakeFileDialog(this, "dlgExport", QStringLiteral("Create Zip File Of Scratch Pad..."),
                     QStringLiteral("Zip Files (*.zip)"), QFileDialog::AnyFile, QStringLiteral(".zip")));
  if (RunFileDialog(dlgExport.get(), QString())) {
    const QString zipFile = dlgExport->selectedFiles().first();
    SetStatus(QStringLiteral("Creating Output Zip [") + zipFile + QStringLiteral("]...."));
    // An existing archive of that name is replaced only by a complete new one, so a failed
    // write leaves it as it was.
    ZipFiles(zipFile, QFileInfo(zipFile).path(), FScratchPad);
    if (QFileInfo::exists(zipFile))
      SetStatus(QStringLiteral("Scratch Pad zipped to [") + zipFile + QStringLiteral("]"));
  }
  if (Ask(QStringLiteral("Would you like to now clear the list?")) == 6) ChangeScratchPad(ClearScratchPad);
}

void TfrmMain::actScratchPadCopyToExecute() {
  QString folder;
  int failed = 0;
  TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
  if (RunFileDialog(dlgDir, QString()) && ReloadScratchPad()) {
    folder = AppendBackslash(dlgDir->selectedFiles().first());
    const QStringList files = FScratchPad;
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
  SetStatus(QStringLiteral("Completed Copy Scratch Pad Task") +
            (failed > 0 ? QStringLiteral(" - ") + FormatThousands(failed) +
                              QStringLiteral(" file(s) could not be copied to ") + folder
                        : QString()));
  if (Ask(QStringLiteral("Would you like to now clear the Scratch Pad?")) == 6 &&
      ChangeScratchPad(ClearScratchPad))
    ShowWarning(FVariant.Title, QStringLiteral("Scratch Pad is now empty!"));
}
