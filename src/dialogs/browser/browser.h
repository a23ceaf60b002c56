#pragma once
// The picture browser: one picture at a time from a browse list of file paths, chosen from a
// collection's bookmarks, its scratch pad, its sections or a folder on disk (collection mode),
// or filled from a list file alone (list-viewer mode, no collection).

#include <QDialog>
#include <QImage>

#include <memory>

#include "dialogs/browser/browserstate.h"
#include "widgets/fitlabel.h"

class IBrowserHost;
class TPictureAhead;
class QAction;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QTreeView;
class TFitImage;
class TRibbon;

class TfrmBrowser : public QDialog {
  Q_OBJECT
 public:
  // `host` may be nullptr: the scratch-pad commands then stay disabled.
  explicit TfrmBrowser(IBrowserHost* host, QWidget* parent = nullptr);
  ~TfrmBrowser() override;

  // --- The creators' hand-over ---
  // Collection mode: the source rows "<Bookmarks>", "<Scratch Pad>" and the section names,
  // the collection file, page 0 with its view command checked.
  void OpenCollection(const QString& collectionFile, const QStringList& sectionNames);
  // List-viewer mode: the single source row, the list file's rows, row 0 shown, the collection
  // commands, the ribbon and the left panel off. False (and nothing shown) when the list file
  // has no rows; the creator warns then.
  bool OpenListFile(const QString& listFile);

  // Makes row `index` of the browse list current and shows its picture.
  void ShowEntry(int index);

  // --- What the creator and the tests read back ---
  // The current row of the browse list, -1 when there is none; kept after the browser closed.
  int CurrentIndex() const { return FCurrentIndex; }
  // The file of the row shown, empty when the row could not be shown.
  QString CurrentFile() const { return FCurrentFile; }
  // The collection browsed; empty in the list viewer.
  QString CollectionFile() const { return FCollectionFile; }
  // Whether the first showing (the saved position restored) has run.
  bool FirstShowDone() const { return !FFirstShow; }

  // The source row selected when the browser closed (the section to show next); empty when none.
  QString ChosenSource() const;

  // The position kept for the collection file (its write count shows how often it was written).
  const TBrowserPosition& Position() const { return *FPosition; }
  // The picture decoded ahead of the one shown.
  const TPictureAhead& Ahead() const { return *FAhead; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void lbSectionsClick();
  // Selects a row of the source list and loads that source, as choosing it does.
  void SelectSource(int row);
  void ListFolder();
  void SyncFolderTree(const QString& fileName);
  void SelectPage(int page);

  // The commands' handlers.
  void btnNextClick();
  void btnBackClick();
  void actBrowseNextFiveExecute();
  void actBrowseBackFiveExecute();
  void actNavFirstExecute();
  void actNavLastExecute();
  void btnFavAddClick();
  void btnFavDeleteClick();
  void actScratchAddExecute();
  void actScratchRemoveExecute();
  void actScratchManagerExecute();
  void actOptionsResizeExecute();
  void actOptionsSlideShowExecute();
  void actOptionsSetTimerExecute();
  void actWallCenteredExecute(int style);
  void actToolsFullScreenExecute();
  void actToolsExternalViewerExecute();
  void tmrSlideShowTimer();
  void tmrUpdateTimer();
  void cboDrivesChange();

  QString FCollectionFile;
  int FCurrentIndex = -1;
  QString FCurrentFile;
  bool FFirstShow = true;

  TRibbon* spkBrowser = nullptr;
  QWidget* Panel2 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QStackedWidget* nbBrowser = nullptr;
  QWidget* pgCollectionBrowser = nullptr;
  QWidget* pgFile = nullptr;
  QListWidget* lbSections = nullptr;
  QListWidget* lbContents = nullptr;  // the browse list: never shown
  QComboBox* cboDrives = nullptr;
  QTreeView* tvFolders = nullptr;
  QFileSystemModel* FFolderModel = nullptr;
  QWidget* pnlBrowser = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  TFitImage* imgBrowser = nullptr;
  QWidget* pnlNavPanel = nullptr;
  TFitLabel* stFilename = nullptr;
  QProgressBar* pbar = nullptr;
  QStatusBar* sbar = nullptr;
  QTimer* tmrSlideShow = nullptr;
  QTimer* tmrUpdate = nullptr;
  QMenu* popImage = nullptr;
  QMenu* popSetAsWallpaper = nullptr;
  QWidget* pneBookmarks = nullptr;

  QAction* actNext = nullptr;
  QAction* actBack = nullptr;
  QAction* actBrowseNextFive = nullptr;
  QAction* actBrowseBackFive = nullptr;
  QAction* actNavFirst = nullptr;
  QAction* actNavLast = nullptr;
  QAction* actFileClose = nullptr;
  QAction* actFavAdd = nullptr;
  QAction* actFavDelete = nullptr;
  QAction* actScratchAdd = nullptr;
  QAction* actScratchRemove = nullptr;
  QAction* actScratchManager = nullptr;
  QAction* actOptionsResize = nullptr;
  QAction* actOptionsSlideShow = nullptr;
  QAction* actOptionsSetTimer = nullptr;
  QAction* actWallCentered = nullptr;
  QAction* actWallTiled = nullptr;
  QAction* actWallStretched = nullptr;
  QAction* actWallBestFit = nullptr;
  QAction* actWallFill = nullptr;
  QAction* actToolsFullScreen = nullptr;
  QAction* actToolsExternalViewer = nullptr;
  QAction* actViewCollection = nullptr;
  QAction* actViewFiles = nullptr;

  void BuildActions();
  void BuildLayout();
  void BuildRibbon();
  void BuildMenus();
  void FillDrives();
  void RootFolderTree(const QString& root);
  void FirstShow();
  void Navigate(int target);
  // A row that could not be decoded: warn, then show its neighbour in its place.
  void SkipFailedRow(int row, const QString& path);
  void StopSlideShow();
  void SetCurrent(int index);
  void SetShowing(bool showing);
  // The enabling of the commands by the current row (the refresh tick's work besides the
  // position).
  void UpdateCommandStates();
  void SetProgress(int index);
  void ApplyFit();
  void ClearPicture();
  // Empties the caption and the position bar: no row of the browse list is shown.
  void ClearPosition();
  // Decodes the picture of the row after `index` on the worker while this one is looked at.
  void DecodeAhead(int index);
  // Replaces the browse list; the failure run starts again.
  void SetBrowseList(const QStringList& paths);
  bool CollectionMode() const { return !FCollectionFile.isEmpty(); }
  QString CollectionFolder() const;
  QString MessageTitle() const;
  QString CurrentPath() const;
  void done(int result) override;

  IBrowserHost* FHost;
  std::unique_ptr<TBrowserPosition> FPosition;
  std::unique_ptr<TPictureAhead> FAhead;
  bool FShowing = false;      // ShowEntry runs (it lets the message loop run inside)
  bool FAutomatic = false;    // the show running was asked for by the slide show or a skip
  bool FSourceChosenByPress = false;  // the source row moved, and was loaded, since the last press
  int FFailedRun = 0;         // rows in a row that could not be shown since the last success
};
