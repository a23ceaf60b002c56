// Resetting the working copy to an empty, unnamed collection, and the offer to save first.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "shared/boxes/askbox.h"
#include "widgets/entrylist.h"

namespace {

// The save question with a way back: Yes, No, and Cancel (also Escape and the close icon),
// which leaves everything as it is.
int AskSaveFirst(QWidget* owner) {
  TfrmAsk box(owner);
  box.SetQuestion(QStringLiteral("File has been modified, save first?"));
  box.AddCancelButton();
  return box.exec();
}

}  // namespace

bool TfrmMain::CheckModifiedSave() {
  // Whatever is about to replace or close the collection, an edit waiting in the quick editor
  // belongs to its entry first, as when the user moves to another row.
  if (!Document().FileName().isEmpty()) WriteBackQuickEditor();
  if (!Document().Modified() || Document().FileName().isEmpty()) return true;
  switch (AskSaveFirst(this)) {
    case TfrmAsk::AskYes:
      SaveCollection(Document().FileName());
      return true;
    case TfrmAsk::AskNo:
      return true;
    default:
      return false;
  }
}

void TfrmMain::LoadReplacing(const QString& fileName) {
  // Only a file that is there replaces the collection; otherwise it stays, changes and all.
  if (QFileInfo(fileName).isFile()) Document().MarkUnmodified();
  LoadCollection(fileName);
}

void TfrmMain::actFileNewExecute() {
  if (!CheckModifiedSave()) return;

  FCurrentSection = nullptr;
  FLoadedSection = nullptr;
  tvSections->clear();
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->Items().Clear();

  rProperties p = Document().Properties();
  p.Title.clear();
  p.Tags.clear();
  p.Category.clear();
  p.SubCategory.clear();
  p.Author = FOptions.Username;
  p.Subject = FVariant.NewSubject;
  p.EMail = FOptions.DefaultEMail;
  p.Website = FOptions.DefaultWebsite;
  p.NSFW = false;
  p.Copyright = FVariant.NewCopyright;
  rProjectOptions& options = p.Options;
  options.AutoCaption = FOptions.AutoCaption;
  options.AutoTag = FOptions.AutoTag;
  options.AutoFeatured = FOptions.AutoFeatured;
  options.AutoPublisher = FOptions.AutoPublisher;
  options.ScanProperties = FOptions.ScanProperties;
  options.DirScanFrom = FLastImportDir;
  options.FileTypes = FVariant.FileTypes;
  p.Notes.clear();
  p.License.clear();
  Document().LoadProperties(p);

  // The collection dialogs forget the old collection's name and start in the document folder.
  for (QFileDialog* dialog : {dlgOpen.Made(), dlgSave.Made()}) {
    if (!dialog) continue;
    dialog->selectFile(QString());
    if (!FOptions.DefaultDocDir.isEmpty()) dialog->setDirectory(FOptions.DefaultDocDir);
  }
  if (!FOptions.DefaultDocDir.isEmpty()) QDir::setCurrent(FOptions.DefaultDocDir);

  Document().SetFileName(QString());
  FUnreadSections.clear();
  Document().SetTagCloud({});
  pcProject->setCurrentIndex(0);
  ClearQuickEditor();
  FCurrentItemIndex = -1;
  nbList->setCurrentIndex(0);
  ClearFilter();
  LoadGlobalLists();
  // The old collection was saved or given up above; an empty one has nothing to save. Left set,
  // a later offer to save could write a half-loaded collection over its file.
  Document().MarkUnmodified();
}
