/*
 * Builds the table that ties keys of the settings file to the places in the main window where
 * their values live. A row joins a key, with its section, kind and default, to a way of getting
 * and setting the value: directly in a field of FOptions or of the form, or through the form's
 * panes and actions. Shown then adds access to the matching field of the options dialog's values,
 * so file and dialog share one row. Nothing is read or written while the table is built; that
 * happens when a caller uses the rows on a form.
 */
#include "catalogue/settings_table.h"

#include <QAction>
#include <QWidget>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "dialogs/dlgoptions.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"

namespace {

using Row = TSettingRow<TfrmMain>;
using Kind = TSettingKind;

// The address placeholders of a fresh installation; they ask the user to put in their own.
const QString kPlaceholderDomain = QStringLiteral("your-mail-server.example");

// Member is a template argument, so the field is fixed at compile time and a misspelt option does
// not build.
template <auto Member>
Row Option(TSettingKey setting) {
  return SettingFieldRow<TfrmMain, &TfrmMain::FOptions, Member>(std::move(setting));
}

// A row that the settings dialog shows in the field `Field` of its values.
template <auto Field>
TCatalogueSetting Shown(Row row) {
  // A row that is not passed through here, such as LastFile or the pane sizes, gets no dialog
  // field from this table.
  return {std::move(row), SettingFieldAccess<TOptionsValues, Field>()};
}

// A pane's visibility: hiding it keeps its remembered size for when it comes back.
template <QWidget* TfrmMain::*Pane>
Row PaneShown(TSettingKey setting) {
  // Get and Set are filled in below. Pane is a template argument, so neither lambda captures
  // anything and the row holds no pointer to a particular form.
  Row row{std::move(setting), {}};
  // isHidden() is asked instead of isVisible(), which is also false for a pane nobody hid while
  // its window is off screen; that would store the pane as switched off.
  row.Get = [](const TfrmMain& form) -> TSettingValue { return !(form.*Pane)->isHidden(); };
  row.Set = [](TfrmMain& form, const TSettingValue& value) {
    // std::get<bool> throws when the value holds another type, so keys given to PaneShown have to
    // be Kind::Boolean.
    form.SetPaneVisible(form.*Pane, std::get<bool>(value));
  };
  return row;
}

// A pane's size in pixels; the setter keeps it within the pane's limits.
template <int (TfrmMain::*Size)() const, void (TfrmMain::*SetSize)(int)>
Row PaneSize(TSettingKey setting) {
  // The key has to be Kind::Integer, as Set takes an int out of the value. With the QEdit_Height
  // default, for example, Set hands 220 to SetQEditHeight.
  Row row{std::move(setting), {}};
  row.Get = [](const TfrmMain& form) -> TSettingValue { return (form.*Size)(); };
  row.Set = [](TfrmMain& form, const TSettingValue& value) {
    (form.*SetSize)(std::get<int>(value));
  };
  return row;
}

// Automatic rebuilding of the filter has no field: the command's check mark is the setting.
Row AutoRebuildFilter(TSettingKey setting) {
  // The action is looked up by name whenever the row is used, so it has to exist on the form by
  // then, though not yet when the table is built.
  Row row{std::move(setting), {}};
  row.Get = [](const TfrmMain& form) -> TSettingValue {
    return form.action(QStringLiteral("actSettingsToggleAutoFilter"))->isChecked();
  };
  row.Set = [](TfrmMain& form, const TSettingValue& value) {
    // setChecked() changes the mark without emitting triggered(), so restoring the setting does
    // not count as the user running the command.
    form.action(QStringLiteral("actSettingsToggleAutoFilter"))->setChecked(std::get<bool>(value));
  };
  return row;
}

}  // namespace

// The table's own BackupDir row is made from this key too, so section, key name and empty default
// cannot drift apart.
TSettingKey BackupDirSetting(const Variant& variant) {
  // Empty means the default folder, which start-up fills in.
  return {variant.OptionsSection, QStringLiteral("BackupDir"), Kind::Folder, QString()};
}

std::vector<TCatalogueSetting> CatalogueSettings(const Variant& variant) {
  // Keys under this section follow the variant passed in; the three section names below are the
  // same for every variant.
  const QString& own = variant.OptionsSection;
  const QString defaults = QStringLiteral("Defaults");
  const QString options = QStringLiteral("Options");
  const QString scan = QStringLiteral("Scan");
  // Default for both the document folder that is read and the last import folder.
  const QString personal = AppendBackslash(GetShellFolder(QStringLiteral("Personal")));
  // Used in two defaults: for the login "guest", Username starts as "guest" and DefaultEMail as
  // "guest@" followed by the placeholder domain.
  const QString login = GetLoginName();
  // The two flows split DefaultDocDir over two rows: one only fills the field from the file, the
  // other only stores it.
  constexpr TSettingFlow kReadOnly = TSettingFlow::ReadOnly;
  constexpr TSettingFlow kWriteOnly = TSettingFlow::WriteOnly;

  // A new row's position decides where its key lands in a fresh file. The braced list is copied
  // into the vector, so TCatalogueSetting has to stay copyable.
  return {
      Shown<&TOptionsValues::Username>(
          Option<&rOptions::Username>({defaults, QStringLiteral("Username"), Kind::Text, login})),
      Shown<&TOptionsValues::DefaultEMail>(
          Option<&rOptions::DefaultEMail>({defaults, QStringLiteral("DefaultEMail"), Kind::Text,
                                           login + QLatin1Char('@') + kPlaceholderDomain})),
      Shown<&TOptionsValues::DefaultWebsite>(Option<&rOptions::DefaultWebsite>(
          {defaults, QStringLiteral("DefaultWebsite"), Kind::Text,
           QStringLiteral("https://www.") + kPlaceholderDomain})),
      Shown<&TOptionsValues::SaveRelative>(Option<&rOptions::SaveRelative>(
          {options, QStringLiteral("SaveRelative"), Kind::Boolean, true})),
      Option<&rOptions::LastFile>({own, QStringLiteral("LastFile"), Kind::Text, QString()}),
      Shown<&TOptionsValues::BackupDir>(Option<&rOptions::BackupDir>(BackupDirSetting(variant))),
      Shown<&TOptionsValues::AutoRebuildFilter>(
          AutoRebuildFilter({own, QStringLiteral("AutoRebuildFilter"), Kind::Boolean, true})),
      Shown<&TOptionsValues::ViewProject>(PaneShown<&TfrmMain::pnlProject>(
          {own, QStringLiteral("ProjectPane"), Kind::Boolean, true})),
      Shown<&TOptionsValues::ViewQEdit>(
          PaneShown<&TfrmMain::pnlQEdit>({own, QStringLiteral("QEditPane"), Kind::Boolean, true})),
      Shown<&TOptionsValues::ViewQFind>(
          PaneShown<&TfrmMain::pnlFind>({own, QStringLiteral("FindPane"), Kind::Boolean, true})),
      Shown<&TOptionsValues::AutoCaption>(Option<&rOptions::AutoCaption>(
          {scan, QStringLiteral("AutoCaption"), Kind::Boolean, true})),
      Shown<&TOptionsValues::AutoTag>(
          Option<&rOptions::AutoTag>({scan, QStringLiteral("AutoTag"), Kind::Boolean, true})),
      Shown<&TOptionsValues::AutoFeatured>(Option<&rOptions::AutoFeatured>(
          {scan, QStringLiteral("AutoFeatured"), Kind::Boolean, true})),
      Shown<&TOptionsValues::AutoPublisher>(Option<&rOptions::AutoPublisher>(
          {scan, QStringLiteral("AutoPublisher"), Kind::Boolean, true})),
      Shown<&TOptionsValues::LoadPreview>(Option<&rOptions::LoadPreview>(
          {own, QStringLiteral("LoadPreview"), Kind::Boolean, true})),
      Shown<&TOptionsValues::ScanProperties>(Option<&rOptions::ScanProperties>(
          {scan, QStringLiteral("ScanProperties"), Kind::Boolean, variant.ScanPropertiesDefault})),
      Shown<&TOptionsValues::EnableSectionTidy>(Option<&rOptions::EnableSectionTidy>(
          {own, QStringLiteral("EnableSectionTidy"), Kind::Boolean, true})),
      PaneSize<&TfrmMain::QEditHeight, &TfrmMain::SetQEditHeight>(
          {own, QStringLiteral("QEdit_Height"), Kind::Integer, 220}),
      PaneSize<&TfrmMain::ProjectPaneWidth, &TfrmMain::SetProjectPaneWidth>(
          {own, QStringLiteral("ProjectPane_Width"), Kind::Integer, 340}),
      Shown<&TOptionsValues::EnableAutoSave>(Option<&rOptions::EnableAutoSave>(
          {own, QStringLiteral("EnableAutoSave"), Kind::Boolean, true})),
      Shown<&TOptionsValues::AutoSaveInterval>(Option<&rOptions::AutoSaveInterval>(
          {own, QStringLiteral("AutoSaveInterval"), Kind::Integer, 5})),
      // The document folder is read from the section both catalogue programs share but stored
      // under the program's own section: the two keys have always been kept apart, and other
      // programs may read either.
      Option<&rOptions::DefaultDocDir>(
          {options, QStringLiteral("DefaultDocDir"), Kind::Folder, personal, kReadOnly}),
      Option<&rOptions::DefaultDocDir>(
          {own, QStringLiteral("LastDocDir"), Kind::Folder, QString(), kWriteOnly}),
      SettingFieldRow<TfrmMain, &TfrmMain::FLastImportDir>(
          {own, QStringLiteral("FLastImportDir"), Kind::Folder, personal}),
  };
}
