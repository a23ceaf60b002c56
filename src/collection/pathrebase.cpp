/*
 * Re-expresses relative locations when a collection changes folder: each is resolved against the
 * old folder, then stored again for the new one. Entries and bookmarks go through separate passes,
 * which leave absolute locations alone. Both passes expect values as they stood before the move: a
 * second run with the same folders would resolve rewritten relative values against the wrong
 * folder.
 */
#include "collection/pathrebase.h"

#include <QDir>

#include "collection/bookmarks.h"
#include "collection/entrykeys.h"
#include "collection/sectionnames.h"
#include "shared/bigini.h"
#include "collection/collectionkeys.h"

int RebaseEntryPaths(TBigIniFile& ini, const QStringList& sections, const QString& fromFolder,
                     const QString& toFolder, bool saveRelative) {
  if (QDir(fromFolder) == QDir(toFolder)) return 0;
  static const TIniKeySet kKeys{"Path", "Filename"};
  int rewritten = 0;
  for (const QString& section : sections) {
    if (IsReservedSectionName(section)) continue;
    QStringList keys;
    ini.ReadNumberedList(section, keys);
    for (const QString& key : keys) {
      if (key.isEmpty()) continue;
      const QString entry = section + QLatin1Char('_') + key;
      QByteArrayView values[2];
      if (!ini.ReadRawValues(entry, kKeys, values)) continue;
      // A null view means the key is missing, and fromFolder stands in for it. That folder is
      // absolute, so the test below must exclude this case or the entry would be skipped.
      const QString stored = values[0].isNull() ? fromFolder : IniText(values[0]);
      if (!values[0].isNull() && QDir::isAbsolutePath(stored)) continue;
      const QString folder = ResolveEntryFolder(stored, key, fromFolder);
      QString fileName = values[1].isNull() ? QString() : IniText(values[1]);
      // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
      fileName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
      ini.WriteString(entry, ckey::kPath, StoredEntryPath(folder, fileName, toFolder, saveRelative));
      ++rewritten;
    }
  }
  return rewritten;
}

int RebaseBookmarks(TBigIniFile& ini, const QString& fromFolder, const QString& toFolder) {
  if (QDir(fromFolder) == QDir(toFolder)) return 0;
  QStringList items = ReadBookmarks(ini);
  int rewritten = 0;
  for (QString& item : items) {
    if (item.isEmpty() || QDir::isAbsolutePath(item)) continue;
    item = BookmarkItem(ResolveBookmark(item, fromFolder), toFolder);
    ++rewritten;
  }
  if (rewritten > 0) ini.WriteNumberedList(kBookmarksSection, items);
  return rewritten;
}
