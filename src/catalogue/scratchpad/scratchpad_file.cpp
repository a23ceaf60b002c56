// The scratch pad as other windows change it: always against the file's present content, as
// another program may have changed it since it was read.
#include "catalogue/mainwindow.h"
#include "shared/fileutils.h"

void TfrmMain::ScratchPadAdd(const QString& fileName) {
  FScratchPad.clear();
  LoadListFile(FOptions.ScratchPadFile, FScratchPad);
  // The pad holds one path a line: a name with a line break would come back as other paths.
  if (fileName.contains(QLatin1Char('\r')) || fileName.contains(QLatin1Char('\n'))) return;
  if (FScratchPad.contains(fileName)) return;
  FScratchPad << fileName;
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}

void TfrmMain::ScratchPadRemove(const QString& fileName) {
  FScratchPad.clear();
  LoadListFile(FOptions.ScratchPadFile, FScratchPad);
  const qsizetype index = FScratchPad.indexOf(fileName);
  if (index < 0) return;
  FScratchPad.removeAt(index);
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}
