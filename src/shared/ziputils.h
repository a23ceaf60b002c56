#pragma once
// ZIP archives: member names always relative and "/"-separated.

#include <QString>
#include <QStringList>

// Raises EInOutError when the archive cannot be written.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files);
// Raises EInOutError on a damaged archive, a member that would land outside `folder`, or a
// folder that cannot be created.
void UnzipToFolder(const QString& zipFile, const QString& folder);
