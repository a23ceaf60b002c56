// Filling the browse list: the creators' hand-over, the sources of a collection, the folder
// page, and the first showing that restores the last position.
#include <QAction>
#include <QFile>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <optional>

#include "collection/bookmarks.h"
#include "collection/collectionchange.h"
#include "platform/updatelock.h"
#include "collection/messageloop.h"
#include "collection/pictureahead.h"
#include "dialogs/browser/browser.h"
#include "dialogs/browser/browserhost.h"
#include "dialogs/browser/browsesource.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "widgets/fitimage.h"
#include "widgets/ribbon.h"
#include "shared/listfile.h"

void TfrmBrowser::OpenCollection(const QString& collectionFile, const QStringList& sectionNames) {
  lbSections->clear();
  lbSections->addItems(QStringList{kBookmarksRow, kScratchPadRow} + sectionNames);
  FCollectionFile = collectionFile;
  FPosition = std::make_unique<TBrowserPosition>(collectionFile);
  nbBrowser->setCurrentIndex(0);
  actViewCollection->setChecked(true);
  actViewFiles->setChecked(false);
}

bool TfrmBrowser::OpenListFile(const QString& listFile) {
  lbSections->clear();
  lbContents->clear();
  lbSections->addItem(QLatin1Char('<') + QFileInfo(listFile).completeBaseName() + QLatin1Char('>'));
  QStringList rows;
  // A list that exists but cannot be read is an error the user must hear of, not an empty list.
  const TListFileRead read = ReadListFile(listFile, rows);
  if (read.Status == TListFileStatus::Failed) throw EInOutError(read.Message);
  if (rows.isEmpty()) return false;
  FCollectionFile.clear();
  FPosition = std::make_unique<TBrowserPosition>(QString());
  SetBrowseList(rows);
  spkBrowser->hide();
  spkBrowser->setEnabled(false);
  for (QAction* a : {actScratchAdd, actScratchRemove, actFavAdd, actFavDelete, actScratchManager})
    a->setEnabled(false);
  Panel2->setEnabled(false);
  Panel2->hide();
  Splitter1->handle(1)->hide();
  setWindowTitle(QStringLiteral("Hoardex :: Pictavo :: qvList Viewer - [") + listFile + QLatin1Char(']'));
  ShowEntry(0);
  return true;
}

QString TfrmBrowser::CollectionFolder() const { return AppendBackslash(QFileInfo(FCollectionFile).absolutePath()); }

QString TfrmBrowser::CurrentPath() const {
  if (FCurrentIndex < 0 || FCurrentIndex >= lbContents->count()) return QString();
  return lbContents->item(FCurrentIndex)->text();
}

void TfrmBrowser::SetBrowseList(const QStringList& paths) {
  lbContents->clear();
  lbContents->addItems(paths);
  // A copy decoded for the old list may not be shown for the new one.
  FAhead->Drop();
  FCurrentIndex = -1;
  FFailedRun = 0;
}

namespace {

// What tells whether a file was written since it was read.
struct TFileStamp {
  std::int64_t Size = -1;
  std::filesystem::file_time_type Modified;
  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const QString& file) {
  std::error_code error;
  const std::filesystem::path path(QFile::encodeName(file).toStdString());
  TFileStamp stamp;
  stamp.Modified = std::filesystem::last_write_time(path, error);
  if (error) return {};
  stamp.Size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  return error ? TFileStamp{} : stamp;
}

}  // namespace

void TfrmBrowser::lbSectionsClick() {
  const int row = lbSections->currentRow();
  if (!CollectionMode() || row < 0) return;
  const QString text = lbSections->item(row)->text();
  const TBrowseSource source = SourceOf(row, text);
  if (source == TBrowseSource::Bracketed || source == TBrowseSource::None) return;
  // The one parse of a large collection file that loading a source costs: the position is
  // written through it afterwards as long as nothing has written the file meanwhile. A file
  // that is no longer a collection is said to be so rather than shown as empty sources, and
  // nothing is written into it.
  std::optional<TCollectionText> collection;
  TFileStamp read;
  if (source != TBrowseSource::ScratchPad) {
    read = StampOf(FCollectionFile);
    collection.emplace(FCollectionFile);
  }
  QStringList paths;
  QString loaded, empty;
  switch (source) {
    case TBrowseSource::Bookmarks:
      paths = ReadBookmarkPaths(*collection, CollectionFolder());
      loaded = QStringLiteral("Loaded Bookmarks into Browser");
      empty = QStringLiteral("Bookmark section is empty!");
      break;
    case TBrowseSource::ScratchPad:
      if (FHost) paths = FHost->ScratchPad();
      loaded = QStringLiteral("Loaded Scratch Pad into Browser");
      empty = QStringLiteral("The Scratch Pad is Empty!");
      break;
    default:
      paths = SectionPaths(*collection, text, CollectionFolder());
      loaded = QStringLiteral("Loaded [") + text + QStringLiteral("] Section into Browser");
      empty = QStringLiteral("That Section is Empty!");
      break;
  }
  SetBrowseList(paths);
  FCurrentFile.clear();
  if (!paths.isEmpty()) {
    ShowEntry(0);
    sbar->showMessage(loaded);
  } else {
    ClearPicture();
    // The caption and the bar named the picture of the list just replaced: they go with it.
    ClearPosition();
    if (source == TBrowseSource::Bookmarks) sbar->showMessage(loaded);
    ShowWarning(QStringLiteral("Pictavo"), empty);
  }
  // A change of source is a moment worth keeping: the file gets the position now.
  if (collection && read.Size >= 0) {
    const platform::TUpdateLock lock(FCollectionFile);
    if (StampOf(FCollectionFile) == read) return FPosition->Flush(*collection);
  }
  FPosition->Flush();
}

void TfrmBrowser::SelectSource(int row) {
  {
    // Loaded below, whether or not the selection moves: its signal must not load it as well.
    const QSignalBlocker once(lbSections);
    lbSections->setCurrentRow(row);
  }
  lbSectionsClick();
}

// --- The folder page ---

void TfrmBrowser::SelectPage(int page) {
  nbBrowser->setCurrentIndex(page);
  actViewCollection->setChecked(page == 0);
  actViewFiles->setChecked(page == 1);
  tmrUpdateTimer();
  if (page == 1) ListFolder();
}

void TfrmBrowser::ListFolder() {
  QModelIndex folder = tvFolders->currentIndex();
  if (!folder.isValid()) folder = tvFolders->rootIndex();
  const QString path = FFolderModel->filePath(folder);
  const QStringList pictures = FolderPictures(path);
  SetBrowseList(pictures);
  FCurrentFile.clear();
  if (!pictures.isEmpty()) {
    ShowEntry(0);
  } else {
    ClearPicture();
    ClearPosition();
    stFilename->setText(LastPathComponent(AppendBackslash(path)) + QStringLiteral(" - Empty of Images"));
  }
  FPosition->Flush();
}

void TfrmBrowser::RootFolderTree(const QString& root) {
  const QFileInfo info(root);
  if (!info.isDir() || !info.isReadable())
    throw EHoardexError(QStringLiteral("Unable to browse to that drive!"));
  tvFolders->setRootIndex(FFolderModel->index(root));
}

void TfrmBrowser::cboDrivesChange() {
  const QString root = DriveRoot(cboDrives->currentText());
  try {
    RootFolderTree(root);
  } catch (const EHoardexError&) {
    ShowWarning(MessageTitle(), QStringLiteral("Unable to browse to that drive!"));
  }
}

void TfrmBrowser::SyncFolderTree(const QString& fileName) {
  const QString folder = QFileInfo(fileName).absolutePath();
  const QString drive = QStorageInfo(folder).rootPath();
  if (FFolderModel->filePath(tvFolders->rootIndex()) != drive) {
    try {
      RootFolderTree(drive.isEmpty() ? QStringLiteral("/") : drive);
    } catch (const EHoardexError&) {
      return;  // the tree keeps its root; the picture is shown all the same
    }
  }
  const QModelIndex at = FFolderModel->index(folder);
  tvFolders->setCurrentIndex(at);
  tvFolders->scrollTo(at);
}

// --- First showing ---

void TfrmBrowser::FirstShow() {
  FFirstShow = false;
  if (!CollectionMode()) return;
  tmrSlideShow->setInterval(ReadSlideShowInterval(FCollectionFile));
  const TSavedPosition saved = ReadSavedPosition(FCollectionFile);
  // Restoring is a courtesy: a source or picture that fails here leaves the browser as it is.
  const auto quietly = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  const auto loadFirst = [this] {
    if (lbSections->count() == 0) return;
    SelectSource(0);
  };
  // A saved source row that no longer exists (sections deleted since) starts as a collection
  // never browsed does.
  if (saved.SectionIndex < 0 || saved.SectionIndex >= lbSections->count()) {
    quietly(loadFirst);
  } else {
    SelectSource(saved.SectionIndex);
    RunMessageLoop();
    if (saved.Index == -1) {
      loadFirst();
    } else if (saved.Index >= 0 && saved.Index < lbContents->count() && saved.Index != FCurrentIndex) {
      quietly([&] { ShowEntry(saved.Index); });
      RunMessageLoop();
    }
  }
  imgBrowser->update();
}
