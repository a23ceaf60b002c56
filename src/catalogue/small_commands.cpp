// Small commands of the catalogue window: help, selection, the open collection's scan options,
// the backup folder and the BlackBox folder.
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "catalogue/file/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "platform/shellopen.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "widgets/entrylist.h"

namespace {

// Flips one scan option of the open collection and shows it as the command's check mark.
// Without a collection the refresh timer shows the settings defaults again.
bool Flip(TfrmMain& form, const char* command, bool rProjectOptions::*option) {
  bool& value = form.FProperties.Options.*option;
  value = !value;
  form.action(QString::fromLatin1(command))->setChecked(value);
  return value;
}

}  // namespace

void TfrmMain::actHelpContentsExecute() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString help = program.path() + QLatin1Char('/') + program.completeBaseName() +
                       QStringLiteral(".chm");
  if (QFileInfo::exists(help))
    platform::ShellOpenFile(help);
  else
    ShowWarning(FVariant.Title, QStringLiteral("Help file missing, check installation!"));
}

void TfrmMain::actSelectAllExecute() { CurrentListView()->SelectAll(); }

void TfrmMain::actSelectNoneExecute() { CurrentListView()->ClearSelection(); }

void TfrmMain::actSelectInvertExecute() {
  TEntryListView* view = CurrentListView();
  TListItems& items = view->Items();
  if (items.Count() == 0) return;
  // One range operation, so a view of 100,000 rows flips at once.
  view->selectionModel()->select(
      QItemSelection(items.index(0, 0), items.index(items.Count() - 1, items.columnCount() - 1)),
      QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void TfrmMain::actSettingsBackUpDirExecute() {
  if (RunFileDialog(dlgDir, AppendBackslash(FOptions.BackupDir)))
    FOptions.BackupDir = AppendBackslash(dlgDir->selectedFiles().first());
}

void TfrmMain::actScanAutoCaptionExecute() {
  Flip(*this, "actScanAutoCaption", &rProjectOptions::AutoCaption);
}

void TfrmMain::actScanAutoFeaturedExecute() {
  Flip(*this, "actScanAutoFeatured", &rProjectOptions::AutoFeatured);
}

void TfrmMain::actScanAutoTagExecute() { Flip(*this, "actScanAutoTag", &rProjectOptions::AutoTag); }

void TfrmMain::actScanPropertiesExecute() {
  if (Flip(*this, "actScanProperties", &rProjectOptions::ScanProperties)) return;
  // Only a plain No keeps scanning on; closing the question leaves it off.
  if (Ask(QStringLiteral(
          "Turning this off speeds adding files, but stops reporting from working, are you sure?")) ==
      7)
    Flip(*this, "actScanProperties", &rProjectOptions::ScanProperties);
}

void TfrmMain::actToolsViewBlackBoxExecute() {
  platform::ShellOpenFile(AppendBackslash(FOptions.BlackBoxFolder));
}
