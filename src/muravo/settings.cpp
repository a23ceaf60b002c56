/*
 * Ties each settings key to a field of the engine or its options in one table, through which
 * values are read and written. Callers pass lists of keys, so a start, a first showing and a close
 * can each handle their own part; a new setting needs a row here and its key in those lists.
 */
#include "muravo/settings.h"

#include <vector>

#include "shared/bigini.h"
#include "muravo/engine.h"

namespace muravo {

namespace {

using Kind = TSettingKind;

// Reaches the field in two steps, from the engine to FOptions to the member. `def` should match
// the initializer in rOptions, which stands in when the settings file cannot be read.
template <auto Member>
TMuravoRow Option(const char* key, Kind kind, TSettingValue def) {
  return SettingFieldRow<TChangeEngine, &TChangeEngine::FOptions, Member>(
      {kMuravoSection, QString::fromLatin1(key), kind, std::move(def)});
}

// For fields that lie directly in the engine, such as the position of the walk.
template <auto Member>
TMuravoRow State(const char* key, Kind kind, TSettingValue def) {
  return SettingFieldRow<TChangeEngine, Member>(
      {kMuravoSection, QString::fromLatin1(key), kind, std::move(def)});
}

std::vector<TMuravoRow> BuildTable() {
  // Built by hand because it names its own section; Option would put it under kMuravoSection.
  TMuravoRow saveRelative = SettingFieldRow<TChangeEngine, &TChangeEngine::FOptions,
                                            &rOptions::SaveRelative>(
      {QStringLiteral("Options"), QStringLiteral("SaveRelative"), Kind::Boolean, true});
  return {
      saveRelative,
      Option<&rOptions::Enabled>("Enabled", Kind::Boolean, true),
      Option<&rOptions::Interval>("Interval", Kind::Integer, 5),
      Option<&rOptions::CollectionFile>("CollectionFile", Kind::Text, QString()),
      Option<&rOptions::Notifiers>("Notifiers", Kind::Boolean, true),
      Option<&rOptions::RandomImage>("RandomImage", Kind::Boolean, true),
      Option<&rOptions::RandomSection>("RandomSection", Kind::Boolean, true),
      Option<&rOptions::ClearOnClose>("ClearOnClose", Kind::Boolean, true),
      State<&TChangeEngine::FLastSection>("LastSection", Kind::Text, QString()),
      State<&TChangeEngine::FLastImage>("LastImage", Kind::Text, QString()),
      State<&TChangeEngine::FLastIndex>("LastIDX", Kind::Integer, -1),
      Option<&rOptions::BookmarkMode>("BookMarkMode", Kind::Boolean, false),
      Option<&rOptions::ForceType>("ForceType", Kind::Integer, 0),
      Option<&rOptions::ReloadOnOpen>("ReloadOnOpen", Kind::Boolean, true),
      State<&TChangeEngine::FSavedWallpaper>("LastWallpaper", Kind::Text, QString()),
      State<&TChangeEngine::FSavedStyle>("LastStyle", Kind::Integer, 6),
      Option<&rOptions::Reinforce>("ReInforce", Kind::Boolean, true),
      Option<&rOptions::DiffMode>("DiffMode", Kind::Integer, 2),
  };
}

// The comparison is case-sensitive, so the keys are "BookMarkMode" and "ReInforce" although the
// fields are BookmarkMode and Reinforce. An unknown key is a programming error and throws.
const TMuravoRow& Row(const QString& key) {
  for (const TMuravoRow& row : MuravoSettings())
    if (row.Key == key) return row;
  throw std::logic_error("no wallpaper setting " + key.toStdString());
}

}  // namespace

std::span<const TMuravoRow> MuravoSettings() {
  // Built at the first call and kept until the program ends, so the span and the references from
  // Row stay valid.
  static const std::vector<TMuravoRow> table = BuildTable();
  return table;
}

// Fields are set one by one: if a later key throws, the earlier ones keep their new values.
void ReadMuravoSettings(TBigIniFile& ini, TChangeEngine& engine, const QStringList& keys) {
  for (const QString& key : keys) {
    const TMuravoRow& row = Row(key);
    row.Set(engine, ReadSetting(ini, row));
  }
}

void WriteMuravoSettings(TBigIniFile& ini, const TChangeEngine& engine, const QStringList& keys) {
  for (const QString& key : keys) {
    const TMuravoRow& row = Row(key);
    WriteSetting(ini, row, row.Get(engine));
  }
}

// Leaves out LastWallpaper and LastStyle, which FormShow reads.
QStringList StartupKeys() {
  return {"SaveRelative", "Enabled",  "Interval",  "CollectionFile", "Notifiers",
          "RandomImage",  "RandomSection", "BookMarkMode", "ClearOnClose", "ForceType",
          "LastSection",  "LastImage", "LastIDX", "ReInforce", "DiffMode", "ReloadOnOpen"};
}

QStringList WalkKeys() { return {"LastImage", "LastSection", "LastIDX"}; }

}  // namespace muravo
