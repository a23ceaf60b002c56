// Showing a row, stepping through the list, the slide show and the command states.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>

#include "collection/imageinfo.h"
#include "collection/messageloop.h"
#include "collection/pictureahead.h"
#include "dialogs/browser/browser.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/fitimage.h"
#include "widgets/ribbon.h"

namespace {

// Only a regular file is opened: a folder, a device or a pipe in a list reads as missing.
bool IsRegularFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// Marks the shows made while it lives as not asked for by the user.
class TAutomaticShow {
 public:
  explicit TAutomaticShow(bool& flag) : FFlag(flag), FWas(flag) { FFlag = true; }
  ~TAutomaticShow() { FFlag = FWas; }

 private:
  bool& FFlag;
  bool FWas;
};

}  // namespace

void TfrmBrowser::ShowEntry(int index) {
  // The message loop runs inside a show: a timer tick or a click arriving then must not start
  // a second show over the first.
  if (index < 0 || FShowing) return;
  FShowing = true;
  SetShowing(true);
  const int count = lbContents->count();
  QString failedPath;
  if (index < count) {
    SetCurrent(index);
    const QString path = lbContents->item(index)->text();
    const QString name = QFileInfo(path).fileName();
    const QString position =
        QStringLiteral(" - [%1/%2]").arg(FormatThousands(index + 1), FormatThousands(count));
    stFilename->setText(name + QStringLiteral(" - Loading..."));
    RunMessageLoop();
    if (IsRegularFile(path)) {
      SetProgress(index);
      const bool sliding = actOptionsSlideShow->isChecked();
      actOptionsSlideShow->setChecked(false);
      tmrSlideShow->stop();
      QImage picture;
      bool loaded = true;
      try {
        if (!FAhead->Take(path, picture)) LoadPictureToBitmap(path, picture);
      } catch (const std::exception&) {
        loaded = false;
      }
      if (loaded) {
        imgBrowser->SetPicture(picture);
        stFilename->setText(name + QStringLiteral(" (%1px by %2px)")
                                       .arg(FormatThousands(picture.width()), FormatThousands(picture.height())) +
                            position);
        FFailedRun = 0;
        if (CollectionMode()) {
          FCurrentFile = path;
          FPosition->Note(index, lbSections->currentRow());
        }
        if (nbBrowser->currentIndex() == 0) SyncFolderTree(path);
      } else {
        // Nothing may act on the picture still on screen as though it were this row.
        FCurrentFile.clear();
        failedPath = path;
      }
      DecodeAhead(index);
      actOptionsSlideShow->setChecked(sliding);
      if (sliding) tmrSlideShow->start();
      RunMessageLoop();
    } else {
      ClearPicture();
      FCurrentFile.clear();
      stFilename->setText(name + QStringLiteral("  - Missing!") + position);
      SetProgress(index);
      ++FFailedRun;
      DecodeAhead(index);
      RunMessageLoop();
      // A slide show over missing files says so once, not once per file.
      if (!FAutomatic || FFailedRun == 1)
        ShowWarning(QStringLiteral("Pictavo"), name + QStringLiteral("\n\rFile Doesn't Exist!"));
    }
  }
  RunMessageLoop();
  FShowing = false;
  SetShowing(false);
  ApplyFit();
  if (!failedPath.isEmpty()) SkipFailedRow(index, failedPath);
}

void TfrmBrowser::SkipFailedRow(int row, const QString& path) {
  ++FFailedRun;
  const bool sliding = actOptionsSlideShow->isChecked();
  // Stepping back from a failed last row, the slide show would come straight back to it and
  // warn again at every tick: it ends there. Elsewhere it waits while the warning is open, so
  // that no tick shows another row under the box.
  const bool lastRow = row >= lbContents->count() - 1;
  if (sliding && lastRow)
    StopSlideShow();
  else
    tmrSlideShow->stop();
  // The first failure of a run is reported; the rows skipped after it in the same run are not.
  if (!FAutomatic || FFailedRun == 1)
    ShowWarning(MessageTitle(), QStringLiteral("Unable to load image: \n\r") + path);
  if (actOptionsSlideShow->isChecked()) tmrSlideShow->start();
  const int count = lbContents->count();
  // Every row of the list failed since the last picture shown: stop rather than go round.
  if (FFailedRun >= count) return;
  TAutomaticShow automatic(FAutomatic);
  ShowEntry(row < count - 1 ? row + 1 : row - 1);
}

void TfrmBrowser::DecodeAhead(int index) {
  // Stepping on is what a person browsing does next; a jump elsewhere decodes as it always did.
  const int next = index + 1;
  if (next < lbContents->count() && IsRegularFile(lbContents->item(next)->text()))
    FAhead->Request(lbContents->item(next)->text());
  else
    FAhead->Drop();
}

void TfrmBrowser::SetCurrent(int index) {
  FCurrentIndex = index;
  lbContents->setCurrentRow(index);
}

void TfrmBrowser::SetShowing(bool showing) {
  for (QWidget* w : {pnlBrowser, static_cast<QWidget*>(ScrollBox1)}) w->setEnabled(!showing);
  // The list viewer's ribbon stays off.
  spkBrowser->setEnabled(!showing && CollectionMode());
  for (QAction* a : {actNext, actBack, actNavFirst, actNavLast}) a->setEnabled(!showing);
  if (!showing) UpdateCommandStates();
}

void TfrmBrowser::SetProgress(int index) {
  pbar->setRange(0, std::max(lbContents->count() - 1, 1));
  pbar->setValue(index);
}

void TfrmBrowser::ClearPicture() { imgBrowser->SetPicture(QImage()); }

void TfrmBrowser::ClearPosition() {
  stFilename->clear();
  pbar->setValue(pbar->minimum());
}

void TfrmBrowser::ApplyFit() {
  if (actOptionsResize->isChecked()) {
    // The picture area fills the box; the picture is shrunk to fit there, never enlarged.
    ScrollBox1->setWidgetResizable(true);
  } else {
    ScrollBox1->setWidgetResizable(false);
    imgBrowser->resize(imgBrowser->Picture().size());
  }
  imgBrowser->update();
}

// --- Navigation ---

void TfrmBrowser::Navigate(int target) {
  const int count = lbContents->count();
  if (count == 0) return;
  ShowEntry(std::clamp(target, 0, count - 1));
}

void TfrmBrowser::btnNextClick() {
  const int count = lbContents->count();
  Navigate(FCurrentIndex + 1 >= count ? 0 : FCurrentIndex + 1);
}
void TfrmBrowser::btnBackClick() { Navigate(FCurrentIndex - 1); }
void TfrmBrowser::actBrowseNextFiveExecute() { Navigate(FCurrentIndex + 5); }
void TfrmBrowser::actBrowseBackFiveExecute() { Navigate(FCurrentIndex - 5); }
void TfrmBrowser::actNavFirstExecute() { Navigate(0); }
void TfrmBrowser::actNavLastExecute() { Navigate(lbContents->count() - 1); }

bool TfrmBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbSections->viewport()) {
    // A press starts a click of its own: what an earlier selection did is no concern of it.
    if (event->type() == QEvent::MouseButtonPress) FSourceChosenByPress = false;
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    QAction* step = delta < 0 ? actNext : delta > 0 ? actBack : nullptr;
    if (step && step->isEnabled()) {
      step->trigger();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Slide show ---

void TfrmBrowser::actOptionsSlideShowExecute() {
  if (actOptionsSlideShow->isChecked())
    tmrSlideShow->start();
  else
    tmrSlideShow->stop();
}

void TfrmBrowser::StopSlideShow() {
  actOptionsSlideShow->setChecked(false);
  tmrSlideShow->stop();
}

void TfrmBrowser::tmrSlideShowTimer() {
  if (FShowing) return;
  const int count = lbContents->count();
  // A whole pass without a picture shown: the list holds nothing to show.
  if (count > 0 && FFailedRun >= count) return StopSlideShow();
  TAutomaticShow automatic(FAutomatic);
  if (FCurrentIndex + 1 < count) return ShowEntry(FCurrentIndex + 1);
  if (!CollectionMode() || nbBrowser->currentIndex() != 0) return ShowEntry(count > 0 ? 0 : -1);
  // Past the end of the source: on with the next source, after the last one the first;
  // loading it shows its first picture.
  const int sources = lbSections->count();
  if (sources == 0) return StopSlideShow();
  SelectSource((lbSections->currentRow() + 1) % sources);
  // A source without pictures has warned; going on would only warn about the next one.
  if (lbContents->count() == 0) StopSlideShow();
}

// --- Command states ---

void TfrmBrowser::tmrUpdateTimer() {
  // The tick runs inside a show too (its message loop): a write of the position waits for a
  // tick between shows, so that stepping never waits for the file.
  if (!FShowing) FPosition->Tick();
  UpdateCommandStates();
}

void TfrmBrowser::UpdateCommandStates() {
  const int n = lbContents->count();
  const int c = FCurrentIndex;
  const bool filePage = nbBrowser->currentIndex() == 1;
  for (QAction* a : {actFavAdd, actFavDelete}) a->setEnabled(CollectionMode() && c != -1 && !filePage);
  pneBookmarks->setVisible(!filePage);
  if (FShowing) return;
  actNext->setEnabled(c < n - 1);
  actBack->setEnabled(n > 0 && c > 0);
  actNavFirst->setEnabled(n > 0);
  actNavLast->setEnabled(n > 0);
  actBrowseBackFive->setEnabled(n > 0 && c >= 5);
  // On while there is a later row: it stops at the last one.
  actBrowseNextFive->setEnabled(c < n - 1);
}
