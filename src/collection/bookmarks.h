#pragma once
// The collection file's "Bookmarks" list: picture paths, each relative to the collection
// file's folder or absolute. The picture browser and the wallpaper changer both read and change
// it; the browser keeps it sorted, the wallpaper changer appends.

#include <QString>
#include <QStringList>

#include "collection/collectionkeys.h"

class TBigIniFile;

inline const QString kBookmarksSection = ckey::kBookmarks;

// The list's items as stored.
QStringList ReadBookmarks(TBigIniFile& collection);
// The full path an item names: an absolute item unchanged, a relative one resolved against the
// collection folder.
QString ResolveBookmark(const QString& item, const QString& collectionFolder);
// Every item of the list resolved into a full path, in list order.
QStringList ReadBookmarkPaths(TBigIniFile& collection, const QString& collectionFolder);
// The relative form the browser stores: the path from the collection folder to the picture,
// going up with "../" where needed.
QString BookmarkItem(const QString& picture, const QString& collectionFolder);
// The position of `item` in `items`, compared ignoring ASCII case; -1 when absent.
int FindBookmark(const QStringList& items, const QString& item);

enum class TBookmarkOrder { Sorted, Appended };
// Adds `item` unless the list holds it already (ignoring case) and writes the list back (not
// flushed); true when it was added. Sorted: the whole list is sorted ascending ignoring case.
bool AddBookmark(TBigIniFile& collection, const QString& item, TBookmarkOrder order);
// Removes `item` (ignoring case) and writes the list back (not flushed); true when it was there.
bool RemoveBookmark(TBigIniFile& collection, const QString& item);

// The same two changes made to the collection file `collectionFile` at once, read and written
// under the file's update lock, so that a program writing the collection meanwhile loses
// nothing and is lost nothing. Raise EInOutError when the file cannot be read or written, is
// gone (it is not made again) or does not read as a collection (it is then left as it is).
bool AddBookmarkToFile(const QString& collectionFile, const QString& item, TBookmarkOrder order);
bool RemoveBookmarkFromFile(const QString& collectionFile, const QString& item);
