// Creating, opening and saving collection files from the menu and the ribbon.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTabWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"

namespace {

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (!fa.exists() || !fb.exists()) return false;
  return fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

void TfrmMain::actFileExternalNewExecute() {
  pcProject->setCurrentIndex(0);
  actFileNewExecute();
  actFileSaveExecute();
  if (FFileName.isEmpty()) return;
  {
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedDate"),
                    QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedBy"), FOptions.Username);
    ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedOn"), GetMachineName());
    ini.WriteString(QStringLiteral("Header"), QStringLiteral("UniqueCollectionID"), CreateGUIDString());
  }
  // A new collection is described right away.
  actFilePropertiesExecute();
}

void TfrmMain::actFileOpenExecute() {
  if (!CheckModifiedSave()) return;
  pcProject->setCurrentIndex(0);
  if (RunFileDialog(dlgOpen, AppendBackslash(FOptions.DefaultDocDir), LastCollectionFolder()))
    LoadReplacing(dlgOpen->selectedFiles().first());
}

void TfrmMain::actFileSaveExecute() {
  pcProject->setCurrentIndex(0);
  TBusyScope busy(*this);
  if (!FFileName.isEmpty())
    SaveCollection(FFileName);
  else
    actFileSaveAsExecute();
}

void TfrmMain::actFileSaveAsExecute() {
  if (!CheckModifiedSave()) return;
  pcProject->setCurrentIndex(0);
  if (!RunFileDialog(dlgSave, AppendBackslash(FOptions.DefaultDocDir), LastCollectionFolder())) return;
  const QString target = dlgSave->selectedFiles().first();
  TBusyScope busy(*this);
  // The sections that are not shown live only in the open file, so it is copied first; onto
  // itself there is nothing to copy (and copying would empty it). The copy is taken from the
  // disk, so whatever the command holds goes there first.
  TCollectionScope file(*this);
  file.Holder().Flush();
  if (!FFileName.isEmpty() && QFileInfo::exists(FFileName) && !SameFile(FFileName, target)) {
    const QString error = CopyFileKeepingTime(FFileName, target);
    if (!error.isEmpty()) {
      ShowWarning(FVariant.Title, QStringLiteral("Could not copy \"%1\" to \"%2\": %3")
                                      .arg(FFileName, target, error));
      return;
    }
  }
  FFileName = target;
  SaveCollection(target);
}
