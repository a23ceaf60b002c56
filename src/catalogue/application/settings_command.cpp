// The Settings command: every setting the settings dialog shows goes in and comes back through
// the window's settings table, so a key is named in that table alone.
#include <QDir>

#include "catalogue/application/handlers.h"
#include "catalogue/commandcontext.h"
#include "catalogue/options.h"
#include "collection/tidyrules.h"
#include "dialogs/dlgoptions.h"
#include "shared/bigini.h"

namespace {

const QString kTidyRules = QStringLiteral("Tidy_Replace");

}  // namespace

void actApplicationSettingsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  rOptions& options = window.Options();
  TOptionsValues values;
  window.ShownSettings(values);
  {
    // Read now and let go: the file is read afresh after the dialog, whose list editor and
    // the other programs of the suite may write meanwhile.
    TBigIniFile ini(options.SettingsFile);
    QStringList items;
    ini.ReadNumberedList(kTidyRules, items);
    values.TidyRules = TidyRulesFromItems(items);
  }

  const TListFiles listFiles = {options.FeaturedFile, options.KeywordsFile,
                                options.PublishersFile, options.GlobalTagsFile};
  TfrmDLGOptions dialog(window.ProgramVariant(), listFiles, window.DialogParent());
  dialog.SetValues(values);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The list editor wrote the list files itself, also when the dialog was cancelled: the
  // window's copies must not write their older state over them later.
  if (dialog.ListFilesWritten()) window.LoadGlobalLists();
  if (!accepted) return;

  values = dialog.Values();
  window.TakeShownSettings(values);
  if (options.BackupDir.isEmpty()) {
    options.BackupDir = options.SettingsFolder + QStringLiteral("Backups/");
    QDir().mkpath(options.BackupDir);
  }

  TBigIniFile ini(options.SettingsFile);
  ini.WriteNumberedList(kTidyRules, TidyRuleItems(values.TidyRules));
  window.StoreSettings(ini);
  ini.UpdateFile();

  window.FollowChangedSettings();
}
