// The scratch pad commands that work on the list itself: adding and removing the selected
// entries, clearing, loading a list file into it, saving it as one, and its manager.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

#include "shared/playlist.h"
#include "catalogue/busyscope.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "collection/entryrow.h"
#include "dialogs/dlgscratchmanager.h"
#include "dialogs/listfiles.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// Walks the rows of `view` with the progress bar, handing the path of each selected row to
// `use`, until the last row or, when `stoppable`, until Stop (which it clears as it starts).
// The pad is read once before and written once after.
void ForSelectedPaths(TfrmMain& form, TEntryListView* view, bool stoppable,
                      const std::function<bool(QStringList&, const QString&)>& use) {
  TLongRun run(form, stoppable ? TLongRun::kEntries : TLongRun::kEntries | TLongRun::kKeepStop);
  const int count = view->Items().Count();
  run.SetCount(count);
  form.ChangeScratchPad([&](QStringList& pad) {
    bool changed = false;
    for (int i = 0; i < count; ++i) {
      run.Step(i);
      if (view->Selected(i) && use(pad, EntryFilePath(view->Items()[i]))) changed = true;
      if (stoppable && run.Stopped()) break;
    }
    return changed;
  });
}

}  // namespace

void TfrmMain::actScratchPadAddToExecute() {
  TEntryListView* view = CurrentListView();
  TBusyScope busy(*this);
  ForSelectedPaths(*this, view, true, AddScratchPath);
}

void TfrmMain::actScratchPadRemoveExecute() {
  ForSelectedPaths(*this, lvContents, false, [](QStringList& pad, const QString& path) {
    const qsizetype index = pad.indexOf(path);
    if (index < 0) return false;
    pad.removeAt(index);
    return true;
  });
}

void TfrmMain::actScratchPadClearExecute() {
  if (Ask(QStringLiteral("Are you sure?")) == 7) return;
  ChangeScratchPad(ClearScratchPad);
}

void TfrmMain::actScratchPadLoadIntoExecute() {
  if (!ReloadScratchPad()) return;
  std::unique_ptr<QFileDialog> dlgImport(
      MakeFileDialog(this, "dlgImport", QStringLiteral("Load in to Scratch Pad"),
                     FVariant.ScratchLoadFilter, QFileDialog::ExistingFile));
  if (!RunFileDialog(dlgImport.get(), AppendBackslash(FLastImportDir))) return;
  const QString listFile = dlgImport->selectedFiles().first();
  QStringList lines;
  if (const TListFileRead read = ReadPlaylistFile(listFile, lines); !read.Ok()) {
    ShowWarning(FVariant.Title, read.Message);
    return;
  }
  // Only lines naming an existing file are kept; a relative line names a file beside the list.
  const QDir listFolder = QFileInfo(listFile).absoluteDir();
  QStringList files;
  for (const QString& line : lines) {
    const QString path = line.isEmpty() || QDir::isAbsolutePath(line)
                             ? line
                             : QDir::cleanPath(listFolder.absoluteFilePath(line));
    if (IsExistingFile(path)) files << path;
  }
  const bool merge = Ask(QStringLiteral("Merge, or Replace, Yes will Merge, No will Replace")) == 6;
  const bool written = ChangeScratchPad([&](QStringList& pad) {
    if (!merge) pad.clear();
    for (const QString& file : files)
      if (merge)
        AddScratchPath(pad, file);
      else if (!file.contains(QLatin1Char('\r')) && !file.contains(QLatin1Char('\n')))
        pad << file;  // a replacing list keeps its duplicates
    return true;
  });
  if (!written) return;
  ShowWarning(FVariant.Title, merge ? QStringLiteral("The file has been merged into existing Scratch Pad!")
                                    : QStringLiteral("The file has replaced the previous Scratch Pad!"));
}

void TfrmMain::actScratchPadSaveToExecute() {
  std::unique_ptr<QFileDialog> dlgExport(
      MakeFileDialog(this, "dlgExport", QStringLiteral("Save scratch pad to file..."),
                     FVariant.ScratchSaveFilter, QFileDialog::AnyFile, FVariant.ScratchSaveDefaultExt));
  if (!RunFileDialog(dlgExport.get(), QString())) return;
  const QString fileName = dlgExport->selectedFiles().first();
  if (!ReloadScratchPad()) return;
  SaveListFile(fileName, FScratchPad);
  SetStatus(QStringLiteral("Scratch Pad saved to [") + fileName + QStringLiteral("] ") +
            FormatThousands(FScratchPad.size()) + QStringLiteral(" entries."));
}

void TfrmMain::actScratchPadManagerExecute() {
  if (!ReloadScratchPad()) return;
  QStringList edited = FScratchPad;
  ShowScratchManager(FVariant, QStringLiteral("Scratch Pad Manager"), &edited);
  // Unchanged (or cancelled), the pad is left as it is on disk: another program may have added
  // to it while the manager was open.
  if (edited == FScratchPad) return;
  FScratchPad = edited;
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}
