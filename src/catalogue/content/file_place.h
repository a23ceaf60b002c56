#pragma once
// Moving and renaming entry files without ever losing one: a rename never replaces another
// file, a move copies first and removes the source only when the copy is whole, and nothing is
// ever copied or moved onto itself.

#include <QString>

// True when both paths name the same file on disk (the same device and inode, so also through
// links or a letter case the file system ignores). False when either is missing.
bool SameFileOnDisk(const QString& a, const QString& b);

// Renames `from` to `to`; fails (false) when `to` exists in any form the file system treats as
// that name, leaving both files untouched.
bool RenameNoReplace(const QString& from, const QString& to);

// Copies `from` over `to` (replacing it) keeping the time stamp; false when `from` is no regular
// file, both name the same file, or the copy failed or came out with another size.
bool CopyFileVerified(const QString& from, const QString& to);

// Copies `from` to `to` as CopyFileVerified does, then removes `from`. False, and `from` stays,
// when the copy did not succeed. A source that cannot be removed afterwards leaves two copies,
// which loses nothing; `sourceRemoved` tells.
bool MoveFileVerified(const QString& from, const QString& to, bool* sourceRemoved = nullptr);
