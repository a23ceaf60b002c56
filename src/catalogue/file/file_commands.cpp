// Creating, opening and saving collection files from the menu and the ribbon.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/filedialogs.h"
#include "catalogue/file/newcollection.h"
#include "catalogue/mainwindow.h"
#include "collection/collectionpath.h"
#include "collection/pathrebase.h"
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
  if (!AskBeforeNewCollection(*this)) return;
  // The name first: cancelling the dialog leaves the open collection as it is.
  if (!RunFileDialog(dlgSave, NewCollectionFolder(), LastCollectionFolder())) return;
  const QString target = NewCollectionPath(dlgSave->selectedFiles().first(),
                                           QDir(dlgSave->directory()).absolutePath(),
                                           FVariant.CollectionDefaultExt);
  ResetForNewCollection(*this);
  Document().SetFileName(target);
  actFileSaveExecute();
  {
    TCollectionScope file(*this);
    WriteCreationKeys(*this, file.File());
  }
  actFilePropertiesExecute();
}

bool AskBeforeNewCollection(TfrmMain& form) {
  form.pcProject->setCurrentIndex(0);
  return form.CheckModifiedSave();
}

void ResetForNewCollection(TfrmMain& form) {
  // Answered already: the reset must not ask a second time.
  form.Document().MarkUnmodified();
  form.actFileNewExecute();
}

QString TfrmMain::NewCollectionFolder() const {
  const QString documents = AppendBackslash(FOptions.DefaultDocDir);
  return QFileInfo(documents).isDir() ? documents : LastCollectionFolder();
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
  if (!Document().FileName().isEmpty())
    SaveCollection(Document().FileName());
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
  const bool copying = !Document().FileName().isEmpty() && QFileInfo::exists(Document().FileName()) && !SameFile(Document().FileName(), target);
  const QString oldFolder = CollectionFolder();
  if (copying) {
    const QString error = CopyFileKeepingTime(Document().FileName(), target);
    if (!error.isEmpty()) {
      ShowWarning(FVariant.Title, QStringLiteral("Could not copy \"%1\" to \"%2\": %3")
                                      .arg(Document().FileName(), target, error));
      return;
    }
  }
  Document().SetFileName(target);
  if (copying) {
    // The copied sections that are not shown keep "Path" values relative to the old folder;
    // from the new one they would name folders that are not there.
    QStringList sections;
    for (int i = 0; i < tvSections->topLevelItemCount(); ++i) sections << tvSections->topLevelItem(i)->text(0);
    RebaseEntryPaths(file.File(), sections, oldFolder, CollectionFolder(), FOptions.SaveRelative);
  }
  SaveCollection(target);
}
