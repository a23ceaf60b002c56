#pragma once
// Path and folder routines. The separator is "/" on this platform.

#include <QString>
#include <QStringList>

QString AppendBackslash(const QString& path);   // appends "/" unless present; "" stays ""
QString AppendBackslash2(const QString& path);  // the same routine under the name some callers use
QString ChangeFolder(const QString& fileName, const QString& folder);
QString LastPathComponent(const QString& path);
// Subfolders with trailing "/", depth first with `recurse`; hidden folders skipped; links to
// folders are not followed. False (and the list cleared) on an error.
bool ListSubFolders(const QString& folder, QStringList& list, bool recurse);
// Regular files whose upper-cased extension (dot included) occurs in the upper-cased
// `extensions` text, or every file for "*.*". False (and the list cleared) on an error.
// A file whose path is not valid UTF-8 or holds a line break cannot be stored and found again:
// it is left out of the list and counted in `unstorable` when given.
bool FindFiles(const QString& folder, QStringList& list, const QString& extensions, bool recurse,
               int* unstorable = nullptr);
