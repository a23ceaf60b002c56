// The scratch pad commands that work on the list itself: adding and removing the selected
// entries, clearing, loading a list file into it, saving it as one, and its manager.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

#include "shared/playlist.h"
#include "catalogue/busyscope.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/options.h"
#include "catalogue/scratchpad/handlers.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "collection/entryrow.h"
#include "collection/variant.h"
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
void ForSelectedPaths(TWindowServices& window, TEntryListView* view, bool stoppable,
                      const std::function<bool(QStringList&, const QString&)>& use) {
  TLongRun run(window, stoppable ? TLongRun::kEntries : TLongRun::kEntries | TLongRun::kKeepStop);
  const int count = view->Items().Count();
  run.SetCount(count);
  ChangeScratchPad(window, [&](QStringList& pad) {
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

void actScratchPadAddToExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TEntryListView* view = window.CurrentListView();
  TBusyScope busy(window);
  ForSelectedPaths(window, view, true, AddScratchPath);
}

void actScratchPadRemoveExecute(TCommandContext& context) {
  ForSelectedPaths(context.Window(), context.Window().SectionView(), false, RemoveScratchPath);
}

void actScratchPadClearExecute(TCommandContext& context) {
  if (Ask(QStringLiteral("Are you sure?")) == 7) return;
  ChangeScratchPad(context.Window(), ClearScratchPad);
}

void actScratchPadLoadIntoExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  if (!ReloadScratchPad(window)) return;
  std::unique_ptr<QFileDialog> dlgImport(
      MakeFileDialog(window.DialogParent(), "dlgImport", QStringLiteral("Load in to Scratch Pad"),
                     variant.ScratchLoadFilter, QFileDialog::ExistingFile));
  if (!RunFileDialog(dlgImport.get(), AppendBackslash(window.LastImportFolder()))) return;
  const QString listFile = dlgImport->selectedFiles().first();
  QStringList lines;
  if (const TListFileRead read = ReadPlaylistFile(listFile, lines); !read.Ok()) {
    ShowWarning(variant.Title, read.Message);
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
  const bool written = ChangeScratchPad(window, [&](QStringList& pad) {
    if (!merge) pad.clear();
    for (const QString& file : files)
      if (merge)
        AddScratchPath(pad, file);
      else if (!file.contains(QLatin1Char('\r')) && !file.contains(QLatin1Char('\n')))
        pad << file;  // a replacing list keeps its duplicates
    return true;
  });
  if (!written) return;
  ShowWarning(variant.Title, merge ? QStringLiteral("The file has been merged into existing Scratch Pad!")
                                   : QStringLiteral("The file has replaced the previous Scratch Pad!"));
}

void actScratchPadSaveToExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  std::unique_ptr<QFileDialog> dlgExport(
      MakeFileDialog(window.DialogParent(), "dlgExport", QStringLiteral("Save scratch pad to file..."),
                     variant.ScratchSaveFilter, QFileDialog::AnyFile, variant.ScratchSaveDefaultExt));
  if (!RunFileDialog(dlgExport.get(), QString())) return;
  const QString fileName = dlgExport->selectedFiles().first();
  if (!ReloadScratchPad(window)) return;
  const QStringList& pad = window.ScratchPad();
  SaveListFile(fileName, pad);
  window.SetStatus(QStringLiteral("Scratch Pad saved to [") + fileName + QStringLiteral("] ") +
                   FormatThousands(pad.size()) + QStringLiteral(" entries."));
}

void actScratchPadManagerExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (!ReloadScratchPad(window)) return;
  QStringList& pad = window.ScratchPad();
  QStringList edited = pad;
  ShowScratchManager(window.ProgramVariant(), QStringLiteral("Scratch Pad Manager"), &edited);
  // Unchanged (or cancelled), the pad is left as it is on disk: another program may have added
  // to it while the manager was open.
  if (edited == pad) return;
  pad = edited;
  SaveListFile(window.Options().ScratchPadFile, pad);
}
