#pragma once
// The numbered path lists of the settings file: the recent collections ("PictavoMRU") and the
// favourite ones ("PictavoFavMRU"). Every program of the suite reads them, so each change is
// written back at once.

#include <QString>
#include <QStringList>

class TBigIniFile;

// Removes the entries whose file is gone from the list `listName` of `ini`, writes it back and
// returns what is left.
QStringList PrunePathList(TBigIniFile& ini, const QString& listName);
// A recent-files list that grew past 31 entries is cut to its first 30 (31 stay as they are);
// true when it was cut.
bool CutRecentList(QStringList& list);
// Puts `fileName` first in the list `listName` of the settings file, drops the entries whose
// file is gone and keeps at most 31.
void AddToPathList(const QString& settingsFile, const QString& listName, const QString& fileName);
