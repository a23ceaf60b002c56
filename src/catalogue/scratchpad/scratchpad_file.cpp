// The scratch pad file, always worked on as it stands on disk now: another program of the suite
// may have changed it since the window last read it.
#include "catalogue/scratchpad/scratchpad_file.h"

#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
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

bool RemoveScratchPath(QStringList& pad, const QString& path) {
  const qsizetype index = pad.indexOf(path);
  if (index < 0) return false;
  pad.removeAt(index);
  return true;
}

bool ClearScratchPad(QStringList& pad) {
  pad.clear();
  return true;
}

bool ReloadScratchPad(TWindowServices& window) {
  QStringList& pad = window.ScratchPad();
  pad.clear();
  const TListFileRead read = ReadListFile(window.Options().ScratchPadFile, pad);
  if (read.Status != TListFileStatus::Failed) return true;
  ShowWarning(window.ProgramVariant().Title, read.Message);
  return false;
}

bool ChangeScratchPad(TWindowServices& window, const std::function<bool(QStringList&)>& change) {
  if (!ReloadScratchPad(window)) return false;
  QStringList& pad = window.ScratchPad();
  if (!change(pad)) return false;
  SaveListFile(window.Options().ScratchPadFile, pad);
  return true;
}

void ScratchPadAdd(TWindowServices& window, const QString& fileName) {
  ChangeScratchPad(window, [&](QStringList& pad) { return AddScratchPath(pad, fileName); });
}

void ScratchPadRemove(TWindowServices& window, const QString& fileName) {
  ChangeScratchPad(window, [&](QStringList& pad) { return RemoveScratchPath(pad, fileName); });
}
