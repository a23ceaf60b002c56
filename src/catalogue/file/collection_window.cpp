// The window's side of replacing the open collection: the save question, loading in place of it,
// and showing no collection for a new one.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/filter/filter_pane.h"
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

void TfrmMain::ClearShownCollection() {
  FCurrentSection = nullptr;
  FLoadedSection = nullptr;
  Document().LoadSections({});
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->Items().Clear();

  // The collection dialogs forget the old collection's name and start in the document folder.
  for (QFileDialog* dialog : {dlgOpen.Made(), dlgSave.Made()}) {
    if (!dialog) continue;
    dialog->selectFile(QString());
    if (!FOptions.DefaultDocDir.isEmpty()) dialog->setDirectory(FOptions.DefaultDocDir);
  }
  if (!FOptions.DefaultDocDir.isEmpty()) QDir::setCurrent(FOptions.DefaultDocDir);

  FSectionRows.UnreadSections.clear();
  pcProject->setCurrentIndex(0);
  ClearQuickEditor();
  ForgetCurrentItem();
  nbList->setCurrentIndex(0);
  FFilterPane->ClearFilter();
}
