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

// Rewrites every relative item of the "Bookmarks" list so that it names the same picture from
// `toFolder` as it did from `fromFolder`, in the relative form the browser stores; an absolute
// item names the same picture from anywhere and stays. The items keep their order. Returns how
// many items were rewritten.
int RebaseBookmarks(TBigIniFile& ini, const QString& fromFolder, const QString& toFolder);
