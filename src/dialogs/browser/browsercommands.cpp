// The commands on the picture shown: bookmarks, scratch pad, wallpaper, external viewer, full
// screen, fitting and the slide-show interval; and the window's own events.
#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>

#include "collection/bookmarks.h"
#include "collection/pictureahead.h"
#include "dialogs/browser/browser.h"
#include "dialogs/browser/browserhost.h"
#include "dialogs/browser/dlgtimer.h"
#include "dialogs/fullscreen.h"
#include "platform/shellopen.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/sysutils.h"
#include "widgets/fitimage.h"
#include "widgets/guard.h"

namespace {

// The wallpaper and the external viewer are handed only files that are there.
bool WarnUnlessRegularFile(const QString& path) {
  if (QFileInfo(path).isFile()) return false;
  ShowWarning(QStringLiteral("Pictavo"), QFileInfo(path).fileName() + QStringLiteral("\n\rFile Doesn't Exist!"));
  return true;
}

}  // namespace

// --- Bookmarks ---

void TfrmBrowser::btnFavAddClick() {
  if (!CollectionMode() || FCurrentIndex < 0) return;
  const QString item = BookmarkItem(CurrentPath(), CollectionFolder());
  if (AddBookmarkToFile(FCollectionFile, item, TBookmarkOrder::Sorted))
    sbar->showMessage(QStringLiteral("Bookmarked [") + item + QLatin1Char(']'));
}

void TfrmBrowser::btnFavDeleteClick() {
  if (!CollectionMode() || FCurrentIndex < 0) return;
  const QString item = BookmarkItem(CurrentPath(), CollectionFolder());
  if (RemoveBookmarkFromFile(FCollectionFile, item))
    sbar->showMessage(QStringLiteral("Removed Bookmark [") + item + QLatin1Char(']'));
  // The bookmarks on show follow the change.
  if (lbSections->currentRow() == 0) lbSectionsClick();
}

// --- Scratch pad ---

void TfrmBrowser::actScratchAddExecute() {
  // Nothing shown (or the row shown could not be loaded): there is no picture to add.
  if (!FHost || FCurrentFile.isEmpty() || lbSections->currentRow() == 1) return;
  FHost->ScratchPadAdd(FCurrentFile);
  sbar->showMessage(QStringLiteral("Added [") + QFileInfo(FCurrentFile).fileName() +
                    QStringLiteral("] to Scratch Pad!"));
}

void TfrmBrowser::actScratchRemoveExecute() {
  if (!FHost || FCurrentFile.isEmpty() || lbSections->currentRow() == 1) return;
  FHost->ScratchPadRemove(FCurrentFile);
  sbar->showMessage(QStringLiteral("Removed [") + QFileInfo(FCurrentFile).fileName() +
                    QStringLiteral("] to Scratch Pad!"));
}

void TfrmBrowser::actScratchManagerExecute() {
  if (FHost && FHost->HasScratchManager()) FHost->ScratchPadManager();
}

// --- The picture shown ---

void TfrmBrowser::actWallCenteredExecute(int style) {
  if (FCurrentIndex < 0) return;
  const QString path = CurrentPath();
  if (WarnUnlessRegularFile(path)) return;
  // A desktop that refused the picture still shows the old one: say so rather than seem done.
  QString failure;
  if (!SetDesktopWallpaper(path, style, &failure))
    ShowWarning(QStringLiteral("Pictavo"),
                QStringLiteral("Unable to set (") + path + QStringLiteral(") as wallpaper!\n\r") + failure);
}

void TfrmBrowser::actToolsExternalViewerExecute() {
  if (FCurrentIndex < 0) return;
  const QString path = CurrentPath();
  if (WarnUnlessRegularFile(path)) return;
  platform::ShellOpenFile(path);
}

void TfrmBrowser::actToolsFullScreenExecute() {
  if (FCurrentIndex < 0) return;
  TfrmFullScreen::Execute(imgBrowser->Picture(), this);
}

void TfrmBrowser::actOptionsResizeExecute() { ApplyFit(); }

void TfrmBrowser::actOptionsSetTimerExecute() {
  if (!CollectionMode()) return;
  tmrSlideShow->setInterval(TfrmDLGTimer::Execute(tmrSlideShow->interval(), this));
  WriteSlideShowInterval(FCollectionFile, tmrSlideShow->interval());
}

// --- The window ---

void TfrmBrowser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ApplyFit();
  // Restored once the window is on screen, so its warnings have a window to sit on.
  if (FFirstShow)
    QTimer::singleShot(0, this, [this] { RunGuarded(MessageTitle(), [this] { FirstShow(); }); });
}

void TfrmBrowser::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ApplyFit();
}

void TfrmBrowser::done(int result) {
  StopSlideShow();
  FAhead->Drop();
  // Whatever way the window closes, the file gets the last position shown.
  RunGuarded(MessageTitle(), [this] { FPosition->Flush(); });
  QDialog::done(result);
}
