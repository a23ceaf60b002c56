// Resetting the working copy to an empty, unnamed collection, and the offer to save first.
#include <QDir>
#include <QFileDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "widgets/entrylist.h"

void TfrmMain::CheckModifiedSave() {
  if (!FModified || FFileName.isEmpty()) return;
  if (Ask(QStringLiteral("File has been modified, save first?")) == 6) SaveCollection(FFileName);
}

void TfrmMain::actFileNewExecute() {
  CheckModifiedSave();

  FCurrentSection = nullptr;
  FLoadedSection = nullptr;
  tvSections->clear();
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->Items().Clear();

  FProperties.Title.clear();
  FProperties.Tags.clear();
  FProperties.Category.clear();
  FProperties.SubCategory.clear();
  FProperties.Author = FOptions.Username;
  FProperties.Subject = FVariant.NewSubject;
  FProperties.EMail = FOptions.DefaultEMail;
  FProperties.Website = FOptions.DefaultWebsite;
  FProperties.NSFW = false;
  FProperties.Copyright = FVariant.NewCopyright;
  rProjectOptions& options = FProperties.Options;
  options.AutoCaption = FOptions.AutoCaption;
  options.AutoTag = FOptions.AutoTag;
  options.AutoFeatured = FOptions.AutoFeatured;
  options.AutoPublisher = FOptions.AutoPublisher;
  options.ScanProperties = FOptions.ScanProperties;
  options.DirScanFrom = FLastImportDir;
  options.FileTypes = FVariant.FileTypes;
  FProperties.Notes.clear();
  FProperties.License.clear();

  // The collection dialogs forget the old collection's name and start in the document folder.
  for (QFileDialog* dialog : {dlgOpen, dlgSave}) {
    if (!dialog) continue;
    dialog->selectFile(QString());
    if (!FOptions.DefaultDocDir.isEmpty()) dialog->setDirectory(FOptions.DefaultDocDir);
  }
  if (!FOptions.DefaultDocDir.isEmpty()) QDir::setCurrent(FOptions.DefaultDocDir);

  FFileName.clear();
  FTagCloud.clear();
  pcProject->setCurrentIndex(0);
  ClearQuickEditor();
  FCurrentItemIndex = -1;
  nbList->setCurrentIndex(0);
  ClearFilter();
  LoadGlobalLists();
  // The old collection was saved or given up above; an empty one has nothing to save. Left set,
  // a later offer to save could write a half-loaded collection over its file.
  FModified = false;
}
