// The tray commands that act on the switcher, the current picture and the settings.
#include "muravo/mainwindow.h"

#include <QFileInfo>
#include <QSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "collection/bookmarks.h"
#include "platform/wallpaper.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"
#include "muravo/dlgoptions.h"
#include "muravo/settings.h"
#include "shared/listfile.h"

namespace muravo {

namespace {
const QString kTitle = QStringLiteral("Muravo");
}

// Flips the switch first, so that the tray state, the notification and the stored value agree.
// Just the "Enabled" key is written, and the settings object is gone before a change of picture
// starts.
void TfrmMain::actChangerToggleExecute() {
  FOptions.Enabled = !FOptions.Enabled;
  ShowToggleState();
  FEngine.ShowNotification(kTitle, FOptions.Enabled ? QStringLiteral("Switcher Activated!")
                                                    : QStringLiteral("Switcher Deactived!"));
  {
    TBigIniFile ini(FOptions.SettingsFile);
    WriteMuravoSettings(ini, FEngine, {"Enabled"});
    ini.UpdateFile();
  }
  if (FOptions.Enabled) FEngine.ChangeNow();
}

void TfrmMain::actChangerClearExecute() { FEngine.ClearWallpaper(); }

// Looks at the disk on each call, because the collection may have been moved or deleted since it
// was last used; a folder of that name does not count.
bool TfrmMain::HaveCollection() const {
  return !FEngine.FCurrentCollection.isEmpty() && QFileInfo(FEngine.FCurrentCollection).isFile();
}

// Adding and deleting both build their item here, so a picture is looked for in the same form,
// relative or full, in which the current setting would store it.
QString TfrmMain::BookmarkText() const {
  if (!FOptions.SaveRelative) return FEngine.FCurrentWallpaper;
  // Relative to the collection it is written into: the settings may already name another one
  // that no change has used yet.
  return BookmarkItem(FEngine.FCurrentWallpaper, QFileInfo(FEngine.FCurrentCollection).absolutePath());
}

void TfrmMain::actFavAddExecute() {
  if (!HaveCollection() || FEngine.FCurrentWallpaper.isEmpty()) return;
  if (!AddBookmarkToFile(FEngine.FCurrentCollection, BookmarkText(), TBookmarkOrder::Appended)) return;
  FEngine.ShowNotification(kTitle, QFileInfo(FEngine.FCurrentWallpaper).fileName() +
                                       QStringLiteral(" added to bookmarks!"));
}

void TfrmMain::actFavDeleteExecute() {
  if (!HaveCollection() || FEngine.FCurrentWallpaper.isEmpty()) return;
  if (!RemoveBookmarkFromFile(FEngine.FCurrentCollection, BookmarkText())) return;
  FEngine.ShowNotification(kTitle, QFileInfo(FEngine.FCurrentWallpaper).fileName() +
                                       QStringLiteral(" removed from bookmarks!"));
}

// Reads the list, looks for the path and saves only when the list really changes. FScratchPad is
// refilled on the way, so it also ends up holding what other programs put in the file.
void TfrmMain::ChangeScratchPad(const QString& path, bool add) {
  // Changed against the file as it stands: another program of the suite may have changed it.
  FScratchPad.clear();
  const TListFileRead pad = ReadListFile(FOptions.ScratchPadFile, FScratchPad);
  // Stopping here keeps the file: going on would save a list that was cleared above and not
  // properly read.
  if (pad.Status == TListFileStatus::Failed) {
    Warn(pad.Message);
    return;
  }
  int at = -1;
  // Ends at the first match; `at` stays -1 when the path is not in the list.
  for (int i = 0; i < FScratchPad.size() && at < 0; ++i)
    if (SameTextAscii(FScratchPad[i], path)) at = i;
  // Nothing to do when adding a path that is present (true == true) or removing one that is absent
  // (false == false); the file is then not rewritten.
  if (add == (at >= 0)) return;
  if (add)
    FScratchPad << path;
  else
    FScratchPad.removeAt(at);
  SaveListFile(FOptions.ScratchPadFile, FScratchPad);
}

void TfrmMain::ScratchPadAdd(const QString& path) { ChangeScratchPad(path, true); }
void TfrmMain::ScratchPadRemove(const QString& path) { ChangeScratchPad(path, false); }

void TfrmMain::actScratchPadAddExecute() {
  if (HaveCollection() && !FEngine.FCurrentWallpaper.isEmpty()) ScratchPadAdd(FEngine.FCurrentWallpaper);
}

void TfrmMain::actScratchPadDeleteExecute() {
  if (HaveCollection() && !FEngine.FCurrentWallpaper.isEmpty()) ScratchPadRemove(FEngine.FCurrentWallpaper);
}

// Closing the window sends it a close event, so whatever the window does on closing also happens
// on this way out.
void TfrmMain::actApplicationExitExecute() { close(); }

void TfrmMain::actApplicationsSettingsExecute() {
  TfrmDLGOptions dialog(FOptions.SettingsFile, this);
  dialog.SetValues(FOptions, FEngine.FLastSection);
  // A cancelled dialog leaves the options as they were, since they are taken over only below.
  if (dialog.exec() != QDialog::Accepted) return;

  dialog.GetValues(FOptions, FEngine.FLastSection);
  if (!FOptions.CollectionFile.isEmpty())
    FOptions.CollectionFile = QFileInfo(FOptions.CollectionFile).absoluteFilePath();
  // The old place in the walk belongs to the previous choices. It is reset before the write
  // because "LastImage" and "LastIDX" are among the keys stored.
  FEngine.FLastImage.clear();
  FEngine.FLastIndex = -1;
  {
    // Read again now, so that what others wrote while the dialog was open is kept.
    TBigIniFile ini(FOptions.SettingsFile);
    WriteMuravoSettings(ini, FEngine,
                        {"Enabled", "Notifiers", "ClearOnClose", "Interval", "ReloadOnOpen",
                         "ReInforce", "DiffMode", "RandomImage", "RandomSection",
                         "CollectionFile", "BookMarkMode", "LastSection", "LastImage", "LastIDX",
                         "ForceType"});
    ini.UpdateFile();
  }
  tmrChange->setInterval(IntervalMilliseconds(FOptions.Interval));
  // While FFirstShow is set the timer is given its interval but not started here.
  if (FOptions.Interval > 0 && !FFirstShow) tmrChange->start();
  // An interval of 0 means no timed changes; a QTimer left running at 0 milliseconds would fire on
  // each pass of the event loop.
  if (FOptions.Interval == 0) tmrChange->stop();
  if (FOptions.Enabled) FEngine.ChangeNow();
}

}  // namespace muravo
