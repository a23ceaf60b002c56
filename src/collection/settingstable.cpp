/*
 * Moves one setting between the ini file and a variant, choosing the typed ini call by the row's
 * Kind; the variant must hold the type that goes with that Kind, as std::get throws
 * std::bad_variant_access otherwise.
 */
#include "collection/settingstable.h"

#include "shared/bigini.h"
#include "shared/pathutils.h"

TSettingValue ReadSetting(TBigIniFile& ini, const TSettingKey& setting) {
  switch (setting.Kind) {
    case TSettingKind::Boolean:
      return ini.ReadBool(setting.Section, setting.Key, std::get<bool>(setting.Default));
    case TSettingKind::Integer:
      return ini.ReadInteger(setting.Section, setting.Key, std::get<int>(setting.Default));
    case TSettingKind::Text:
    case TSettingKind::Folder:
      break;
  }
  // Text and Folder read alike: a folder comes back as stored, with no slash added. A Default left
  // unset holds bool, so these rows must give a QString.
  return ini.ReadString(setting.Section, setting.Key, std::get<QString>(setting.Default));
}

void WriteSetting(TBigIniFile& ini, const TSettingKey& setting, const TSettingValue& value) {
  switch (setting.Kind) {
    case TSettingKind::Boolean:
      ini.WriteBool(setting.Section, setting.Key, std::get<bool>(value));
      return;
    case TSettingKind::Integer:
      ini.WriteInteger(setting.Section, setting.Key, std::get<int>(value));
      return;
    case TSettingKind::Folder:
      ini.WriteString(setting.Section, setting.Key, AppendBackslash(std::get<QString>(value)));
      return;
    case TSettingKind::Text:
      break;
  }
  ini.WriteString(setting.Section, setting.Key, std::get<QString>(value));
}
