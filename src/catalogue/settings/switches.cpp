// The settings that are a check mark of their own: pane visibility, relative paths, the
// preview, automatic filter rebuilding; and the backup folder.
#include <QAction>
#include <QFileDialog>

#include "catalogue/file/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "shared/pathutils.h"

namespace {

// The check mark of a pane toggle always shows whether its pane is visible.
void TogglePane(TfrmMain& form, QWidget* pane, const char* command) {
  form.SetPaneVisible(pane, pane->isHidden());
  form.action(QString::fromLatin1(command))->setChecked(!pane->isHidden());
}

}  // namespace

void TfrmMain::actSettingsToggleProjectExecute() {
  TogglePane(*this, pnlProject, "actSettingsToggleProject");
}

void TfrmMain::actSettingsToggleQEditExecute() {
  TogglePane(*this, pnlQEdit, "actSettingsToggleQEdit");
}

void TfrmMain::actSettingsToggleQFindExecute() {
  TogglePane(*this, pnlFind, "actSettingsToggleQFind");
}

// The plain switches: the action's own check mark (already flipped by the trigger) is the value.
void TfrmMain::actSettingsToggleRelativeExecute() {
  FOptions.SaveRelative = action(QStringLiteral("actSettingsToggleRelative"))->isChecked();
}

void TfrmMain::actSettingsTogglePreviewExecute() {
  FOptions.LoadPreview = action(QStringLiteral("actSettingsTogglePreview"))->isChecked();
}

// The check mark is the setting: the filter routines read it when they run.
void TfrmMain::actSettingsToggleAutoFilterExecute() {}

void TfrmMain::actSettingsBackUpDirExecute() {
  if (RunFileDialog(dlgDir, AppendBackslash(FOptions.BackupDir)))
    FOptions.BackupDir = AppendBackslash(dlgDir->selectedFiles().first());
}
