/*
 * Moves an entry's extras between its INI section and a TEntryExtras. Both public writers go
 * through WriteExtras, which compares field by field when it is given a baseline, so full and
 * partial writes share one key order.
 */
#include "collection/entryextras.h"

#include "collection/collectionkeys.h"
#include "shared/bigini.h"

TEntryExtras ReadEntryExtras(TBigIniFile& ini, const QString& entrySection) {
  TEntryExtras extras;
  extras.Featured = ini.ReadString(entrySection, ckey::kFeatured, QString());
  extras.ColorKey = ini.ReadString(entrySection, ckey::kColorKey, QString());
  extras.Keywords = ini.ReadString(entrySection, ckey::kKeywords, QString());
  extras.Comment = ini.ReadString(entrySection, ckey::kComment, QString());
  // A missing value gives -1, which keeps it apart from a stored 0, landscape.
  extras.Orientation = ini.ReadInteger(entrySection, ckey::kOrientation, -1);
  extras.StyleOveride = ini.ReadBool(entrySection, ckey::kMuravoOveride, false);
  extras.ForceMode = ini.ReadInteger(entrySection, ckey::kMuravoStyle, 0);
  return extras;
}

namespace {

void WriteExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras,
                 const TEntryExtras* unchanged) {
  // A null `unchanged` writes every key. Otherwise an orientation read as -1 and left at -1 adds
  // no key, while one changed to 1 is written. A text that was cleared is written as empty, not
  // removed.
  if (!unchanged || extras.Featured != unchanged->Featured)
    ini.WriteString(entrySection, ckey::kFeatured, extras.Featured);
  if (!unchanged || extras.ColorKey != unchanged->ColorKey)
    ini.WriteString(entrySection, ckey::kColorKey, extras.ColorKey);
  if (!unchanged || extras.Keywords != unchanged->Keywords)
    ini.WriteString(entrySection, ckey::kKeywords, extras.Keywords);
  if (!unchanged || extras.Comment != unchanged->Comment)
    ini.WriteString(entrySection, ckey::kComment, extras.Comment);
  if (!unchanged || extras.Orientation != unchanged->Orientation)
    ini.WriteInteger(entrySection, ckey::kOrientation, extras.Orientation);
  if (!unchanged || extras.StyleOveride != unchanged->StyleOveride)
    ini.WriteBool(entrySection, ckey::kMuravoOveride, extras.StyleOveride);
  if (!unchanged || extras.ForceMode != unchanged->ForceMode)
    ini.WriteInteger(entrySection, ckey::kMuravoStyle, extras.ForceMode);
}

}  // namespace

void WriteEntryExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras) {
  WriteExtras(ini, entrySection, extras, nullptr);
}

// `unchanged` should be the extras as read before editing: a field equal to it is skipped without
// looking at what the file holds now.
void WriteEntryExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras,
                      const TEntryExtras& unchanged) {
  WriteExtras(ini, entrySection, extras, &unchanged);
}
