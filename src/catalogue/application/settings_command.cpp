// The Settings command: every setting the settings dialog shows goes in and comes back through
// the window's settings table, so a key is named in that table alone.
#include <QDir>

#include "catalogue/mainwindow.h"
#include "catalogue/settings/settings_table.h"
#include "collection/tidyrules.h"
#include "dialogs/dlgoptions.h"
#include "shared/bigini.h"

namespace {

const QString kTidyRules = QStringLiteral("Tidy_Replace");

}  // namespace

void TfrmMain::actApplicationSettingsExecute() {
  const std::vector<TCatalogueSetting> rows = CatalogueSettings(FVariant);
  TOptionsValues values;
  for (const TCatalogueSetting& row : rows)
    if (row.Shown.Set) row.Shown.Set(values, row.Get(*this));
  {
    // Read now and let go: the file is read afresh after the dialog, whose list editor and
    // the other programs of the suite may write meanwhile.
    TBigIniFile ini(FOptions.SettingsFile);
    QStringList items;
    ini.ReadNumberedList(kTidyRules, items);
    values.TidyRules = TidyRulesFromItems(items);
  }

  const TListFiles listFiles = {FOptions.FeaturedFile, FOptions.KeywordsFile,
                                FOptions.PublishersFile, FOptions.GlobalTagsFile};
  TfrmDLGOptions dialog(FVariant, listFiles, this);
  dialog.SetValues(values);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The list editor wrote the list files itself, also when the dialog was cancelled: the
  // window's copies must not write their older state over them later.
  if (dialog.ListFilesWritten()) LoadGlobalLists();
  if (!accepted) return;

  values = dialog.Values();
  for (const TCatalogueSetting& row : rows)
    if (row.Shown.Get) row.Set(*this, row.Shown.Get(values));
  if (FOptions.BackupDir.isEmpty()) {
    FOptions.BackupDir = FOptions.SettingsFolder + QStringLiteral("Backups/");
    QDir().mkpath(FOptions.BackupDir);
  }

  TBigIniFile ini(FOptions.SettingsFile);
  ini.WriteNumberedList(kTidyRules, TidyRuleItems(values.TidyRules));
  WriteSettings(ini);
  PrunePathList(ini, FVariant.FavMRUList);
  PrunePathList(ini, FVariant.MRUList);
  ini.UpdateFile();

  FollowSettings();
  SetQEditHeight(QEditHeight());
  SetProjectPaneWidth(ProjectPaneWidth());
}
