#pragma once
// The one place where an entry row and the keys of its entry section meet: which key feeds
// which sub-item when a section is loaded, and which sub-item becomes which key, in which
// order, when it is saved.

#include <QString>

#include "collection/entryrow.h"
#include "collection/listcollector.h"
#include "collection/stringpool.h"

class TBigIniFile;

// The absolute folder (with "/") that an entry's stored "Path" names: `path` with "/"
// appended, then the entry key, taken relative to the collection's folder (with "/").
QString ResolveEntryFolder(const QString& path, const QString& key, const QString& collectionFolder);

// What a row's folder is stored as: relative to the collection's folder (empty for the folder
// itself) when `saveRelative`, else absolute; always ending in "/" unless empty.
QString StoredEntryPath(const QString& folder, const QString& fileName, const QString& collectionFolder,
                        bool saveRelative);

struct TEntryReadOptions {
  QString CollectionFolder;  // with "/"
  bool MarkMissing = true;   // state index 4 when the file is missing (section view only)
  TGlobalListCollectors* Collect = nullptr;  // where the values met are collected, if anywhere
  TStringPool* Pool = nullptr;  // nullptr: the row's texts are not shared
  // The filter tree's values, when the rows go to lvAll; the global lists then get only the
  // publishers at once (TCollectionLoadState::CollectIntoGlobalLists).
  TFilterValues* Filter = nullptr;
};

// What loading every section of a collection gathers across the sections: the suite-wide
// lists, the texts rows share, and the filter tree's values, so that the filter built at the
// end of the load need not visit the entries again.
struct TCollectionLoadState {
  explicit TCollectionLoadState(const TGlobalListCollectors& collectors) : Collect(collectors) {}
  // The tags, keywords and featured values the rows met, into the global lists in the order
  // first met: while the sections load they are only gathered into Filter.
  void CollectIntoGlobalLists();
  TGlobalListCollectors Collect;
  TStringPool Pool;
  TFilterValues Filter;
};

// Builds the row of entry key `key` of section `section` from its entry section. A missing
// or empty "GUID" is created into the row and written into the file (not flushed). Returns
// false, building and writing nothing, for an empty key or a key whose entry section is
// missing. Raises the file's errors (the caller leaves the entry out).
bool ReadEntryRow(TBigIniFile& ini, const QString& section, const QString& key,
                  const TEntryReadOptions& options, TListItem& row);

struct TEntryWriteOptions {
  QString CollectionFolder;  // with "/"
  bool SaveRelative = true;
  bool WriteSection = true;  // the "Section" key (not written by every program, nor by SaveEntry)
};

// Writes the row's keys into `entrySection` in their fixed order (not flushed). A row marked
// missing leaves the stored "StateIndex" as it is (-1 when there is none).
void WriteEntryKeys(TBigIniFile& ini, const QString& entrySection, const TListItem& row,
                    const TEntryWriteOptions& options);

// Lists an entry under its GUID when the list names it by another key (older collections list
// entries by file name): every later write of the entry goes to the section its GUID names, so
// the list must name that one, or the next load reads the old section and the edits are lost.
// The entry moves there (CarryOverEntryKeys: keys written there since are the newer), with the
// caption and folder the old key gave it written so that they read the same under the new key;
// a missing GUID is created. Returns the key to list the entry under: its GUID, or `key` as it
// is when it is shaped like a GUID already or names no entry section. Not flushed.
QString ListEntryUnderItsGuid(TBigIniFile& ini, const QString& section, const QString& key,
                              const QString& collectionFolder);

// Moves an entry to another entry section: every key of `from` that `to` lacks is copied
// unchanged (the keys `to` has already are newer), then `from` is erased (not flushed).
void CarryOverEntryKeys(TBigIniFile& ini, const QString& from, const QString& to);
