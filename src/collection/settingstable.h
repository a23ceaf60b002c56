#pragma once
// A program's settings declared once: one row per key of the settings file, with its section,
// kind, default and the field it feeds. Reading, writing and a settings dialog all loop over the
// same rows, so a key is spelt in one place only.

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

class TBigIniFile;

enum class TSettingKind {
  Boolean,  // "1" / "0"
  Integer,  // decimal
  Text,
  Folder,   // text, written with a trailing "/"
};

// Which way a row goes. A key that only one side uses still has its row, so that the field it
// feeds is declared with the key that feeds it.
enum class TSettingFlow {
  ReadAndWrite,
  ReadOnly,   // read with its default, never written by this program
  WriteOnly,  // written, never read back by this program
};

// bool for Boolean, int for Integer, QString for Text and Folder.
using TSettingValue = std::variant<bool, int, QString>;

// Where a setting lives in the settings file and what it is when the key is missing.
struct TSettingKey {
  QString Section;
  QString Key;
  TSettingKind Kind = TSettingKind::Text;
  TSettingValue Default;
  TSettingFlow Flow = TSettingFlow::ReadAndWrite;
};

// The stored value, or the row's default when the key (or its section) is missing. A value
// that does not parse as a number reads as the default, as TBigIniFile does.
TSettingValue ReadSetting(TBigIniFile& ini, const TSettingKey& setting);
// Stores `value`, which must be of the row's kind.
void WriteSetting(TBigIniFile& ini, const TSettingKey& setting, const TSettingValue& value);

// How a setting's value reaches its place in `Record` (a plain record or a whole window); both
// null where it has no place there.
template <class Record>
struct TSettingAccess {
  TSettingValue (*Get)(const Record&) = nullptr;
  void (*Set)(Record&, const TSettingValue&) = nullptr;
};

// A setting and how it reaches its place in `Record`.
template <class Record>
struct TSettingRow : TSettingKey, TSettingAccess<Record> {};

// Reads every row that is read, in table order, into `record`. `rows` is any sequence of rows
// of `Record` (or of rows derived from them, which carry more than the key).
template <class Rows, class Record>
void ReadSettingRows(TBigIniFile& ini, const Rows& rows, Record& record) {
  for (const TSettingRow<Record>& row : rows)
    if (row.Flow != TSettingFlow::WriteOnly) row.Set(record, ReadSetting(ini, row));
}

// Writes every row that is written, in table order: a file written fresh gets its sections in
// the order of their first rows and each section's keys in row order.
template <class Rows, class Record>
void WriteSettingRows(TBigIniFile& ini, const Rows& rows, const Record& record) {
  for (const TSettingRow<Record>& row : rows)
    if (row.Flow != TSettingFlow::ReadOnly) WriteSetting(ini, row, row.Get(record));
}

// Access to a plain field of `Record`, reached through the member pointers `Path` in turn
// (`&TForm::FOptions, &TOptions::Username`). The field is bool, int or QString.
template <class Record, auto... Path>
struct TSettingField {
  static const auto& Field(const Record& record) { return (record .* ... .* Path); }
  static auto& Field(Record& record) { return (record .* ... .* Path); }
  using Type = std::remove_cvref_t<decltype(Field(std::declval<const Record&>()))>;
  static_assert(std::is_same_v<Type, bool> || std::is_same_v<Type, int> ||
                    std::is_same_v<Type, QString>,
                "a setting field is bool, int or QString");

  static TSettingValue Get(const Record& record) { return Field(record); }
  static void Set(Record& record, const TSettingValue& value) {
    Field(record) = std::get<Type>(value);
  }
};

// The access to a plain field: `SettingFieldAccess<TValues, &TValues::AutoTag>()`.
template <class Record, auto... Path>
TSettingAccess<Record> SettingFieldAccess() {
  return {&TSettingField<Record, Path...>::Get, &TSettingField<Record, Path...>::Set};
}

// A row for a plain field: `SettingFieldRow<TForm, &TForm::FOptions, &TOptions::Username>(...)`.
template <class Record, auto... Path>
TSettingRow<Record> SettingFieldRow(TSettingKey setting) {
  return {std::move(setting), SettingFieldAccess<Record, Path...>()};
}
