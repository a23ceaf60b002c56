#pragma once
// ZIP archives: member names always relative and "/"-separated.

#include <QString>
#include <QStringList>

// Raises EInOutError when the archive cannot be written.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files);
// The same, with the members deflated (fastest level) or, without `compress`, stored as they are.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files, bool compress);
// Raises EInOutError on a damaged archive, a member that would land outside `folder`, or a
// folder that cannot be created.
void UnzipToFolder(const QString& zipFile, const QString& folder);
