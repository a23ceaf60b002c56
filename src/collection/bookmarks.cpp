/*
 * Every change to the list takes it whole: the items are read, searched or edited in memory, and
 * written back together. The functions that take an open TBigIniFile leave saving to their caller.
 * The two that take a file name run the same edits as a callback of ChangeCollectionFile, which
 * does the reading and writing around them.
 */
#include "collection/bookmarks.h"

#include <QDir>

#include <algorithm>

#include "collection/collectionchange.h"
#include "shared/bigini.h"
#include "shared/textutils.h"

QStringList ReadBookmarks(TBigIniFile& collection) {
  QStringList items;
  collection.ReadNumberedList(kBookmarksSection, items);
  return items;
}

QString ResolveBookmark(const QString& item, const QString& collectionFolder) {
  // An empty item stays empty; joined to the folder it would name the folder itself.
  if (item.isEmpty() || QDir::isAbsolutePath(item)) return item;
  // With the folder "/a/b", "../c/x.jpg" gives "/a/c/x.jpg".
  return QDir::cleanPath(QDir(collectionFolder).filePath(item));
}

QStringList ReadBookmarkPaths(TBigIniFile& collection, const QString& collectionFolder) {
  QStringList paths = ReadBookmarks(collection);
  for (QString& path : paths) path = ResolveBookmark(path, collectionFolder);
  return paths;
}

QString BookmarkItem(const QString& picture, const QString& collectionFolder) {
  return QDir(collectionFolder).relativeFilePath(picture);
}

int FindBookmark(const QStringList& items, const QString& item) {
  for (int i = 0; i < items.size(); ++i)
    if (SameTextAscii(items[i], item)) return i;
  return -1;
}

bool AddBookmark(TBigIniFile& collection, const QString& item, TBookmarkOrder order) {
  QStringList items = ReadBookmarks(collection);
  // Texts are compared as stored, so a picture's relative and absolute forms count as different
  // items.
  if (FindBookmark(items, item) >= 0) return false;
  items << item;
  if (order == TBookmarkOrder::Sorted)
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
      // Stable, so items differing only in ASCII case keep their order.
      return AsciiUpper(a) < AsciiUpper(b);
    });
  collection.WriteNumberedList(kBookmarksSection, items);
  return true;
}

bool RemoveBookmark(TBigIniFile& collection, const QString& item) {
  QStringList items = ReadBookmarks(collection);
  const int at = FindBookmark(items, item);
  if (at < 0) return false;
  items.removeAt(at);
  collection.WriteNumberedList(kBookmarksSection, items);
  return true;
}

// The bookmark commands name a file they did not open themselves (the wallpaper changer's
// collection may have been replaced by anything since): a file that is gone or no collection is
// refused, so that it stays gone or keeps its bytes.
bool AddBookmarkToFile(const QString& collectionFile, const QString& item, TBookmarkOrder order) {
  // False means the item was already listed; a refused file raises instead.
  bool added = false;
  ChangeCollectionFile(collectionFile, [&](TBigIniFile& ini) { added = AddBookmark(ini, item, order); });
  return added;
}

bool RemoveBookmarkFromFile(const QString& collectionFile, const QString& item) {
  bool removed = false;
  ChangeCollectionFile(collectionFile, [&](TBigIniFile& ini) { removed = RemoveBookmark(ini, item); });
  return removed;
}
