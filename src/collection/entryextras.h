#pragma once
// The keys of an entry section beyond its row: the featured values, keywords, colour key,
// comment, orientation and the wallpaper changer's style override. Both editors and the
// wallpaper changer read and write them through this one pair, so the keys and the order in
// which a first write appends them are the same everywhere.

#include <QString>

class TBigIniFile;

struct TEntryExtras {
  QString Featured;  // comma list
  QString ColorKey;
  QString Keywords;  // comma list
  QString Comment;
  int Orientation = 0;  // 0 landscape, 1 portrait, 2 square; read as -1 when none is stored
  bool StyleOveride = false;
  int ForceMode = 0;  // the style override: 0 "Use Automatic" to 5 "Fill"

  bool operator==(const TEntryExtras&) const = default;
};

// The extras stored in `entrySection` (missing keys give empty texts, no override, style 0 and
// orientation -1).
TEntryExtras ReadEntryExtras(TBigIniFile& ini, const QString& entrySection);
// Writes every extra into `entrySection`, in their fixed order (not flushed).
void WriteEntryExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras);
// Writes only the extras that differ from `unchanged`, in the same order (not flushed): a key
// the entry does not hold stays away unless its value was changed.
void WriteEntryExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras,
                      const TEntryExtras& unchanged);
