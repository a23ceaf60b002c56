#pragma once
// ZIP archives: member names always relative and "/"-separated.

#include <QString>
#include <QStringList>

// Raises EInOutError when the archive cannot be written.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files);
// The same, with the members deflated (fastest level) or, without `compress`, stored as they are.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files, bool compress);
// True when `zipFile` holds `file` and nothing else, under the name ZipFiles gives it below
// `baseFolder`, with the file's size, modification time (to the archive's two seconds) and
// CRC: writing the archive again would store the same. False for anything it cannot read.
bool ZipHoldsExactly(const QString& zipFile, const QString& baseFolder, const QString& file);
// Removes the temporary files that a write of `zipFile` killed before its end left beside it
// (the archive's name, a dot and six letters or digits, regular files only); true when it
// removed any. Only the writer of that archive calls it, just before writing it again.
bool RemoveZipLeftovers(const QString& zipFile);
// Raises EInOutError on a damaged archive, a member that would land outside `folder`, or a
// folder that cannot be created.
void UnzipToFolder(const QString& zipFile, const QString& folder);
