// The scratch pad file, always worked on as it stands on disk now: another program of the suite
// may have changed it since the window last read it.
#include "catalogue/scratchpad/scratchpad_file.h"

#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"

bool AddScratchPath(QStringList& pad, const QString& path) {
  // The pad holds one path a line: a name with a line break would come back as other paths.
  if (path.isEmpty() || path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n')))
    return false;
  if (pad.contains(path)) return false;
  pad << path;
  return true;
}

bool ClearScratchPad(QStringList& pad) {
  pad.clear();
  return true;
}

bool TfrmMain::ReloadScratchPad() {
  FScratchPad.clear();
  const TListFileRead read = ReadListFile(FOptions.ScratchPadFile, FScratchPad);
  if (read.Status != TListFileStatus::Failed) return true;
  ShowWarning(FVariant.Title, read.Message);
  return false;
}

bool TfrmMain::ChangeScratchPad(const std::function<bool(QStringList&)>& change) {
  if (!ReloadScratchPad()) return false;
  if (!change(FScratchPad)) return false;
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
  return true;
}

void TfrmMain::ScratchPadAdd(const QString& fileName) {
  ChangeScratchPad([&](QStringList& pad) { return AddScratchPath(pad, fileName); });
}

void TfrmMain::ScratchPadRemove(const QString& fileName) {
  ChangeScratchPad([&](QStringList& pad) {
    const qsizetype index = pad.indexOf(fileName);
    if (index < 0) return false;
    pad.removeAt(index);
    return true;
  });
}
