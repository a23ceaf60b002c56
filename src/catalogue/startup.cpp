// Start-up and shut-down of the catalogue window: the settings folder and its files, the
// settings themselves, the recent-files list and the four global lists.
//
// The settings file is shared with the other programs of the suite, which may run at the same
// time: every routine here opens it afresh, changes its keys, flushes and lets go at once.
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "catalogue/file/path_lists.h"
#include "catalogue/mainwindow.h"
#include "catalogue/settings_table.h"
#include "dialogs/dlgoptions.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/listfile.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"

namespace {

// Items trimmed (and upper-cased for tags), then empties and later spellings of an item
// already kept dropped.
QStringList NormalisedList(const QStringList& items, bool upperCase) {
  QStringList kept;
  QSet<QString> seen;
  for (const QString& raw : items) {
    const QString item = TrimControl(upperCase ? AsciiUpper(raw) : raw);
    if (item.isEmpty()) continue;
    const QString key = AsciiUpper(item);
    if (seen.contains(key)) continue;
    seen.insert(key);
    kept << item;
  }
  return kept;
}

void RefillCombo(QComboBox* combo, const QStringList& items) {
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setEditText(text);
}

// The four global lists and their files; only tags are kept in capitals.
struct TGlobalList {
  QStringList* list;
  const QString* file;
  bool upperCase;
};

std::array<TGlobalList, 4> GlobalLists(TfrmMain& form) {
  return {{{&form.FGlobalTags, &form.FOptions.GlobalTagsFile, true},
           {&form.FFeaturedList, &form.FOptions.FeaturedFile, false},
           {&form.FKeywordsList, &form.FOptions.KeywordsFile, false},
           {&form.FPublishersList, &form.FOptions.PublishersFile, false}}};
}

}  // namespace

void TfrmMain::FormCreate() {
  FStopRequested = false;
  std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
  FFirstShow = true;

  Document().SetTagCloud({});
  FGlobalTags.clear();
  FFeaturedList.clear();
  FKeywordsList.clear();
  FPublishersList.clear();
  FScratchPad.clear();

  const QString folder = GetShellFolder(QStringLiteral("AppData")) + QStringLiteral("Hoardex/");
  FOptions.SettingsFolder = folder;
  FOptions.BlackBoxFolder = folder + QStringLiteral("BlackBox/");
  FOptions.BackupDir = folder + QStringLiteral("Backups/");
  // A folder that cannot be made is not reported here: the first write into it is.
  QDir().mkpath(FOptions.BlackBoxFolder);
  QDir().mkpath(FOptions.BackupDir);
  FOptions.ScratchPadFile = folder + FVariant.ScratchPadFileName;
  QDir().mkpath(folder);
  FOptions.SettingsFile = folder + QStringLiteral("Hoardex.cfg");
  FOptions.GlobalTagsFile = folder + QStringLiteral("GlobalTags.txt");
  FOptions.FeaturedFile = folder + QStringLiteral("Featured.txt");
  FOptions.KeywordsFile = folder + QStringLiteral("Keywords.txt");
  FOptions.PublishersFile = folder + QStringLiteral("Publishers.txt");

  rProperties properties = Document().Properties();
  properties.Notes.clear();
  properties.License.clear();
  Document().LoadProperties(properties);

  LoadGlobalLists();

  if (QFileInfo::exists(FOptions.ScratchPadFile)) {
    if (const TListFileRead read = ReadListFile(FOptions.ScratchPadFile, FScratchPad); !read.Ok())
      ShowWarning(FVariant.Title, read.Message);
  } else
    SaveListFile(FOptions.ScratchPadFile, FScratchPad);

  TBigIniFile ini(FOptions.SettingsFile);
  ReadSettings(ini);
  FSettingsRead = true;

  if (FOptions.BackupDir.isEmpty()) {
    FOptions.BackupDir = folder + QStringLiteral("Backups/");
    QDir().mkpath(FOptions.BackupDir);
    WriteSetting(ini, BackupDirSetting(FVariant), FOptions.BackupDir);
    ini.UpdateFile();
  }

  PrunePathList(ini, FVariant.FavMRUList);
  PrunePathList(ini, FVariant.MRUList);
  ini.UpdateFile();
  FCommandLineArchive.clear();
}

void TfrmMain::ReadSettings(TBigIniFile& ini) {
  ReadSettingRows(ini, CatalogueSettings(FVariant), *this);
  FollowSettings();
}

void TfrmMain::FollowSettings() {
  action(QStringLiteral("actSettingsToggleRelative"))->setChecked(FOptions.SaveRelative);
  action(QStringLiteral("actSettingsTogglePreview"))->setChecked(FOptions.LoadPreview);
  action(QStringLiteral("actScanProperties"))->setChecked(FOptions.ScanProperties);
  action(QStringLiteral("actScanAutoTag"))->setChecked(FOptions.AutoTag);
  action(QStringLiteral("actScanAutoFeatured"))->setChecked(FOptions.AutoFeatured);
  action(QStringLiteral("actScanAutoCaption"))->setChecked(FOptions.AutoCaption);
  action(QStringLiteral("actSettingsToggleProject"))->setChecked(!pnlProject->isHidden());
  action(QStringLiteral("actSettingsToggleQEdit"))->setChecked(!pnlQEdit->isHidden());
  action(QStringLiteral("actSettingsToggleQFind"))->setChecked(!pnlFind->isHidden());
  SetAutoSaveInterval(FOptions.AutoSaveInterval);
}

void TfrmMain::FormClose() {
  // Cancel on the offer to save keeps the window, so nothing of closing happens yet.
  if (!CheckModifiedSave()) return;
  SaveSettingsAtClose();
}

void TfrmMain::SaveSettingsAtClose() {
  // Settings that were never read are not written: defaults must not replace what the user
  // set when the start-up could not read the file.
  if (!FSettingsRead) return;
  {
    TBigIniFile ini(FOptions.SettingsFile);
    StoreSettings(ini);
    ini.UpdateFile();
  }
  SaveGlobalLists();
}

void TfrmMain::WriteSettings(TBigIniFile& ini) {
  WriteSettingRows(ini, CatalogueSettings(FVariant), *this);
}

void TfrmMain::StoreSettings(TBigIniFile& ini) {
  WriteSettings(ini);
  PrunePathList(ini, FVariant.FavMRUList);
  PrunePathList(ini, FVariant.MRUList);
}

void TfrmMain::ShownSettings(TOptionsValues& values) const {
  for (const TCatalogueSetting& row : CatalogueSettings(FVariant))
    if (row.Shown.Set) row.Shown.Set(values, row.Get(*this));
}

void TfrmMain::TakeShownSettings(const TOptionsValues& values) {
  for (const TCatalogueSetting& row : CatalogueSettings(FVariant))
    if (row.Shown.Get) row.Set(*this, row.Shown.Get(values));
}

void TfrmMain::FollowChangedSettings() {
  FollowSettings();
  SetQEditHeight(QEditHeight());
  SetProjectPaneWidth(ProjectPaneWidth());
}

void TfrmMain::AddToRecentFiles(const QString& fileName) { AddToPathList(FVariant.MRUList, fileName); }

void TfrmMain::AddToPathList(const QString& listName, const QString& fileName) {
  ::AddToPathList(FOptions.SettingsFile, listName, fileName);
}

void TfrmMain::LoadGlobalLists() {
  for (const TGlobalList& entry : GlobalLists(*this)) {
    entry.list->clear();
    // A missing list is an empty one; a list that is there but cannot be read is reported.
    if (const TListFileRead read = ReadListFile(*entry.file, *entry.list);
        read.Status == TListFileStatus::Failed)
      ShowWarning(FVariant.Title, read.Message);
  }
  RefillListCombos();
}

// The quick editor's drop-downs show copies of three of the lists.
void TfrmMain::RefillListCombos() {
  RefillCombo(txtSubject, FFeaturedList);
  RefillCombo(txtKeywords, FKeywordsList);
  RefillCombo(txtPublisher, FPublishersList);
}

void TfrmMain::SaveGlobalLists() {
  for (const TGlobalList& entry : GlobalLists(*this)) {
    *entry.list = NormalisedList(*entry.list, entry.upperCase);
    SaveListFile(*entry.file, *entry.list);
  }
  RefillListCombos();
}
