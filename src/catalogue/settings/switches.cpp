// The settings that are a check mark of their own: pane visibility, relative paths, the
// preview, automatic filter rebuilding; and the backup folder.
#include <QAction>
#include <QFileDialog>

#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/options.h"
#include "catalogue/settings/handlers.h"
#include "shared/pathutils.h"

namespace {

// The check mark of a pane toggle always shows whether its pane is visible.
void TogglePane(TWindowServices& window, TPane pane, const char* command) {
  window.ShowPane(pane, !window.PaneShown(pane));
  window.action(QString::fromLatin1(command))->setChecked(window.PaneShown(pane));
}

// The plain switches: the action's own check mark (already flipped by the trigger) is the value.
bool CheckMark(TWindowServices& window, const char* command) {
  return window.action(QString::fromLatin1(command))->isChecked();
}

}  // namespace

void actSettingsToggleProjectExecute(TCommandContext& context) {
  TogglePane(context.Window(), TPane::Project, "actSettingsToggleProject");
}

void actSettingsToggleQEditExecute(TCommandContext& context) {
  TogglePane(context.Window(), TPane::QEdit, "actSettingsToggleQEdit");
}

void actSettingsToggleQFindExecute(TCommandContext& context) {
  TogglePane(context.Window(), TPane::Find, "actSettingsToggleQFind");
}

void actSettingsToggleRelativeExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  window.Options().SaveRelative = CheckMark(window, "actSettingsToggleRelative");
}

void actSettingsTogglePreviewExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  window.Options().LoadPreview = CheckMark(window, "actSettingsTogglePreview");
}

// The check mark is the setting: the filter routines read it when they run.
void actSettingsToggleAutoFilterExecute(TCommandContext&) {}

void actSettingsBackUpDirExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  QFileDialog* dialog = window.FolderDialog();
  if (RunFileDialog(dialog, AppendBackslash(window.Options().BackupDir)))
    window.Options().BackupDir = AppendBackslash(dialog->selectedFiles().first());
}
