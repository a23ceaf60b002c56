#include "catalogue/file/backup.h"

#include <QFileInfo>

#include "catalogue/collectionfile.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "platform/errors.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/ziputils.h"

namespace {

// The backup ZIP of `fileName` in the backup folder, made from the disk.
void ZipBackup(TWindowServices& window, const QString& fileName) {
  // The archive is made from the disk: what the running command holds goes there first.
  if (TCollectionFile* held = window.CommandFile()) held->Flush();
  const rOptions& options = window.Options();
  // Without a readable file the archive would come out empty and replace a good backup.
  const QFileInfo info(fileName);
  if (options.BackupDir.isEmpty() || !info.isFile() || FileInUse(fileName)) return;
  // The archive is written beside the old one and renamed over it once complete, so a failed
  // backup never costs the previous one.
  const QString zipFile = AppendBackslash(options.BackupDir) + info.fileName() + QStringLiteral(".zip");
  // What a backup killed half-way left beside the archive would otherwise stay for good.
  RemoveZipLeftovers(zipFile);
  // A collection opened again unchanged since its last save or load is backed up already;
  // writing the same archive again would cost as much as reading the whole collection.
  if (ZipHoldsExactly(zipFile, info.absolutePath(), info.absoluteFilePath())) return;
  // Stored, not deflated: every load and save writes this copy, and compressing a large
  // collection would cost more than reading it.
  ZipFiles(zipFile, info.absolutePath(), QStringList{info.absoluteFilePath()}, false);
}

}  // namespace

QString ZipBackupProblem(TWindowServices& window, const QString& fileName) {
  try {
    ZipBackup(window, fileName);
  } catch (const EInOutError& error) {
    return error.message();
  }
  return QString();
}

// Copies the file as it stands on disk: a save calls it before anything of the save is written.
QString CopyToBlackBox(const rOptions& options, const QString& fileName) {
  if (options.BlackBoxFolder.isEmpty()) return QString();  // never a copy beside the file itself
  // The previous copy stays until the new one is whole. A copy that fails leaves the save to
  // go on, as a plain file copy would; the save then says that there is no copy.
  const QString copy = AppendBackslash(options.BlackBoxFolder) + QFileInfo(fileName).fileName();
  const QString problem = CopyFileKeepingTime(fileName, copy);
  if (problem.isEmpty()) return QString();
  return QStringLiteral("The collection was saved, but its BlackBox copy \"%1\" could not be written: %2")
      .arg(copy, problem);
}
