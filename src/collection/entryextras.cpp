#include "collection/entryextras.h"

#include "collection/collectionkeys.h"
#include "shared/bigini.h"

TEntryExtras ReadEntryExtras(TBigIniFile& ini, const QString& entrySection) {
  TEntryExtras extras;
  extras.Featured = ini.ReadString(entrySection, ckey::kFeatured, QString());
  extras.ColorKey = ini.ReadString(entrySection, ckey::kColorKey, QString());
  extras.Keywords = ini.ReadString(entrySection, ckey::kKeywords, QString());
  extras.Comment = ini.ReadString(entrySection, ckey::kComment, QString());
  extras.Orientation = ini.ReadInteger(entrySection, ckey::kOrientation, -1);
  extras.StyleOveride = ini.ReadBool(entrySection, ckey::kMuravoOveride, false);
  extras.ForceMode = ini.ReadInteger(entrySection, ckey::kMuravoStyle, 0);
  return extras;
}

void WriteEntryExtras(TBigIniFile& ini, const QString& entrySection, const TEntryExtras& extras) {
  ini.WriteString(entrySection, ckey::kFeatured, extras.Featured);
  ini.WriteString(entrySection, ckey::kColorKey, extras.ColorKey);
  ini.WriteString(entrySection, ckey::kKeywords, extras.Keywords);
  ini.WriteString(entrySection, ckey::kComment, extras.Comment);
  ini.WriteInteger(entrySection, ckey::kOrientation, extras.Orientation);
  ini.WriteBool(entrySection, ckey::kMuravoOveride, extras.StyleOveride);
  ini.WriteInteger(entrySection, ckey::kMuravoStyle, extras.ForceMode);
}
