// Replacing the open collection: the save question, loading in place of it, and showing no
// collection for a new one.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "catalogue/document.h"
#include "catalogue/file/collection_io.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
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

bool CheckModifiedSave(TWindowServices& window) {
  TCatalogueDocument& document = window.Document();
  // Whatever is about to replace or close the collection, an edit waiting in the quick editor
  // belongs to its entry first, as when the user moves to another row; only an edit: what the
  // editor was merely filled with would add keys (an orientation from the row's sizes among
  // them) to an entry the user only looked at.
  if (!document.FileName().isEmpty()) {
    window.ForgetCurrentItem();
    window.WriteBackQuickEditor();
  }
  if (!document.Modified() || document.FileName().isEmpty()) return true;
  switch (AskSaveFirst(window.DialogParent())) {
    case TfrmAsk::AskYes:
      SaveCollection(window, document.FileName());
      return true;
    case TfrmAsk::AskNo:
      return true;
    default:
      return false;
  }
}

void LoadReplacing(TWindowServices& window, const QString& fileName) {
  // Only a file that is there replaces the collection; otherwise it stays, changes and all.
  if (QFileInfo(fileName).isFile()) window.Document().MarkUnmodified();
  window.LoadCollection(fileName);
}

void ClearShownCollection(TWindowServices& window) {
  window.SetSectionViewNode(nullptr);
  window.ForgetLoadedSections();
  window.Document().LoadSections({});
  for (TEntryListView* view : {window.SectionView(), window.FilteredView(), window.AllView()})
    view->Items().Clear();

  // The collection dialogs forget the old collection's name and start in the document folder.
  const QString docDir = window.Options().DefaultDocDir;
  for (QFileDialog* dialog : window.CollectionDialogsMade()) {
    if (!dialog) continue;
    dialog->selectFile(QString());
    if (!docDir.isEmpty()) dialog->setDirectory(docDir);
  }
  if (!docDir.isEmpty()) QDir::setCurrent(docDir);

  window.ShowCollectionPage();
  window.ClearQuickEditor();
  window.ForgetCurrentItem();
  window.ShowSectionView();
  window.FilterPane().ClearFilter();
}
