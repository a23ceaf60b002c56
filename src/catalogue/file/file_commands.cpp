// Creating, opening and saving collection files from the menu and the ribbon.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTabWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/filedialogs.h"
#include "catalogue/file/newcollection.h"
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
  if (!ResetForNewCollection(*this)) return;
  actFileSaveExecute();
  if (FFileName.isEmpty()) return;
  {
    TCollectionScope file(*this);
    WriteCreationKeys(*this, file.File());
  }
  actFilePropertiesExecute();
}

bool ResetForNewCollection(TfrmMain& form) {
  form.pcProject->setCurrentIndex(0);
  // Cancel keeps the open collection open; once answered, the reset must not ask again.
  if (!form.CheckModifiedSave()) return false;
  form.FModified = false;
  form.actFileNewExecute();
  return true;
}

void WriteCreationKeys(TfrmMain& form, TCollectionIni& ini, const QStringList* sections) {
  const QString header = QStringLiteral("Header");
  ini.WriteString(header, QStringLiteral("CreatedDate"),
                  QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  ini.WriteString(header, QStringLiteral("CreatedBy"), form.FOptions.Username);
  ini.WriteString(header, QStringLiteral("CreatedOn"), GetMachineName());
  if (sections) ini.WriteNumberedList(QStringLiteral("Sections"), *sections);
  ini.WriteString(header, QStringLiteral("UniqueCollectionID"), CreateGUIDString());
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
