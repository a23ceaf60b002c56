#pragma once
// Keeping entries pointing at their files when the collection file moves to another folder.

#include <QString>
#include <QStringList>

class TBigIniFile;

// Rewrites the "Path" of every entry of `sections` whose folder would change when `ini` moves
// from `fromFolder` to `toFolder` (both absolute, with "/"): a relative or empty "Path", and a
// missing one (which stands for the collection's folder), is stored for the new folder in the
// form a save writes, relative when `saveRelative`, else absolute. An absolute "Path" names
// the same folder from anywhere and stays. Returns how many entries were rewritten.
int RebaseEntryPaths(TBigIniFile& ini, const QStringList& sections, const QString& fromFolder,
                     const QString& toFolder, bool saveRelative);
