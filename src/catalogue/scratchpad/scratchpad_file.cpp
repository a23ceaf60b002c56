// The scratch pad as other windows change it: always against the file's present content, as
// another program may have changed it since it was read.
#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"

namespace {

// The pad as its file holds it now. A missing file is an empty pad; a file that is there but
// cannot be read is reported and must not be overwritten, so the caller then stops.
bool ReadPad(const QString& fileName, QStringList& pad, const QString& title) {
  const TListFileRead read = ReadListFile(fileName, pad);
  if (read.Status != TListFileStatus::Failed) return true;
  ShowWarning(title, read.Message);
  return false;
}

}  // namespace

void TfrmMain::ScratchPadAdd(const QString& fileName) {
  FScratchPad.clear();
  if (!ReadPad(FOptions.ScratchPadFile, FScratchPad, FVariant.Title)) return;
  // The pad holds one path a line: a name with a line break would come back as other paths.
  if (fileName.contains(QLatin1Char('\r')) || fileName.contains(QLatin1Char('\n'))) return;
  if (FScratchPad.contains(fileName)) return;
  FScratchPad << fileName;
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}

void TfrmMain::ScratchPadRemove(const QString& fileName) {
  FScratchPad.clear();
  if (!ReadPad(FOptions.ScratchPadFile, FScratchPad, FVariant.Title)) return;
  const qsizetype index = FScratchPad.indexOf(fileName);
  if (index < 0) return;
  FScratchPad.removeAt(index);
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}
