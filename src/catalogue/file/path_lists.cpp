/*
 * Keeps numbered lists of file paths in the settings file, newest first where a path is added.
 * Each change reads the whole list, drops paths without a file, and writes it back.
 */
#include "catalogue/file/path_lists.h"

#include <QFileInfo>

#include "shared/bigini.h"

namespace {

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.exists() && !info.isDir();
}

void RemoveMissingFiles(QStringList& list) {
  // Runs backwards so that a removal does not shift entries still to be checked.
  for (int i = list.size() - 1; i >= 0; --i)
    if (!FileExists(list[i])) list.removeAt(i);
}

}  // namespace

// Writes the pruned list into `ini` but leaves UpdateFile to the caller.
QStringList PrunePathList(TBigIniFile& ini, const QString& listName) {
  QStringList list;
  ini.ReadNumberedList(listName, list);
  RemoveMissingFiles(list);
  ini.WriteNumberedList(listName, list);
  return list;
}

bool CutRecentList(QStringList& list) {
  constexpr int kLimit = 31;
  constexpr int kKeep = 30;
  // 31 entries are left alone; 32 are cut to 30.
  if (list.size() <= kLimit) return false;
  list.erase(list.begin() + kKeep, list.end());
  return true;
}

void AddToPathList(const QString& settingsFile, const QString& listName, const QString& fileName) {
  TBigIniFile ini(settingsFile);
  QStringList list;
  ini.ReadNumberedList(listName, list);
  // File names compare exactly: on this system two spellings are two files.
  const qsizetype at = list.indexOf(fileName);
  // A known path moves to the front instead of being listed twice.
  if (at >= 0)
    list.move(at, 0);
  else
    list.insert(0, fileName);
  // Also drops `fileName` itself when no such file exists.
  RemoveMissingFiles(list);
  CutRecentList(list);
  ini.WriteNumberedList(listName, list);
  ini.UpdateFile();
}
