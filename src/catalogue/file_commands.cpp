// Creating, opening and saving collection files from the menu and the ribbon.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTabWidget>

#include "catalogue/busyscope.h"
#include "catalogue/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/errors.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"

namespace {

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (!fa.exists() || !fb.exists()) return false;
  return fa.canonicalFilePath() == fb.canonicalFilePath();
}

// Copies `from` over `to` through a temporary file, so a failed copy never leaves `to`
// half-written, and gives the copy the original's modification time. Returns the reason of a
// failure, "" on success.
QString CopyFileKeepingTime(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return source.errorString();
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly)) return target.errorString();
  char buffer[1 << 16];
  for (;;) {
    const qint64 got = source.read(buffer, sizeof buffer);
    if (got < 0) {
      target.cancelWriting();
      return source.errorString();
    }
    if (got == 0) break;
    if (target.write(buffer, got) != got) {
      target.cancelWriting();
      return target.errorString();
    }
  }
  if (!target.commit()) return target.errorString();
  QFile copied(to);
  if (copied.open(QIODevice::ReadWrite))
    copied.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
  return QString();
}

}  // namespace

void TfrmMain::actFileExternalNewExecute() {
  pcProject->setCurrentIndex(0);
  actFileNewExecute();
  actFileSaveExecute();
  if (FFileName.isEmpty()) return;
  TBigIniFile ini(FFileName);
  ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedDate"),
                  QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedBy"), FOptions.Username);
  ini.WriteString(QStringLiteral("Header"), QStringLiteral("CreatedOn"), GetMachineName());
  ini.WriteString(QStringLiteral("Header"), QStringLiteral("UniqueCollectionID"), CreateGUIDString());
  ini.UpdateFile();
}

void TfrmMain::actFileOpenExecute() {
  CheckModifiedSave();
  pcProject->setCurrentIndex(0);
  if (RunFileDialog(dlgOpen, AppendBackslash(FOptions.DefaultDocDir)))
    LoadCollection(dlgOpen->selectedFiles().first());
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
  CheckModifiedSave();
  pcProject->setCurrentIndex(0);
  if (!RunFileDialog(dlgSave, AppendBackslash(FOptions.DefaultDocDir))) return;
  const QString target = dlgSave->selectedFiles().first();
  TBusyScope busy(*this);
  // The sections that are not shown live only in the open file, so it is copied first; onto
  // itself there is nothing to copy (and copying would empty it).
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
