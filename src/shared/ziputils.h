#pragma once
// ZIP archives: member names always relative and "/"-separated.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Each file that exists and is not in use goes in once, under its path below `baseFolder`, or
// under its own name when it lies elsewhere; a name met before (ignoring case) is numbered.
// Raises EInOutError when the archive cannot be written.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files);
// The same, with the members deflated (fastest level) or, without `compress`, stored as they are.
void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files, bool compress);
// True when `zipFile` holds `file` and nothing else, under the name ZipFiles gives it below
// `baseFolder`, with the file's size, modification time (to the archive's two seconds) and
// CRC: writing the archive again would store the same. False for anything it cannot read.
bool ZipHoldsExactly(const QString& zipFile, const QString& baseFolder, const QString& file);
// Removes the temporary files that a write of `zipFile` killed before its end left beside it
// (the archive's name, a dot and six letters or digits, regular files only); one that a
// running writer of any program holds stays. True when it removed any.
bool RemoveZipLeftovers(const QString& zipFile);
// Raises EInOutError on a damaged archive, one whose local headers disagree with its directory,
// a member that would land outside `folder`, or a folder that cannot be created. The archive is
// refused before anything is written when two members share a name, when what it declares
// exceeds the free space of `folder`, or when something in `folder` stands in the way (a link
// on a member's path, a file where a folder goes or the reverse); a member that yields more or
// fewer bytes than it declares fails the whole extraction. Everything is unpacked into a hidden
// folder inside `folder` first and moved into place only once complete, and a move that fails
// puts back what it replaced, so a failure leaves `folder` as it was.
void UnzipToFolder(const QString& zipFile, const QString& folder);

// The member names of an archive as UnzipToFolder would place them ("\" read as "/"), in
// order. Raises EInOutError when the archive cannot be read.
QStringList ZipMemberNames(const QString& zipFile);

// One file of an archive written by ZipMembers, stored under `Name` ("/"-separated, relative).
struct TZipMember {
  QString Source;
  QString Name;
};
// Called while an archive is written with the share done (0 to 1); returning false abandons it.
using TZipProgress = std::function<bool(double)>;
// Writes `zipFile` from the files where they are, each under its own member name. Files whose
// format compresses already (JPEG, PNG, GIF, WebP, ...) are stored as they are, the others
// deflated. The archive is written beside `zipFile` and renamed over it only when complete.
// Returns false when `progress` abandoned it (nothing is left behind); raises EInOutError on a
// member name that is not a plain relative path, on a duplicate name, or when writing fails.
bool ZipMembers(const QString& zipFile, const QList<TZipMember>& members,
                const TZipProgress& progress = {});
