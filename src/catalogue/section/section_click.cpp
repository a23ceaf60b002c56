// A click in the section tree: the shown section is written back, then the clicked one loaded.
#include <QDir>
#include <QStackedWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "collection/messageloop.h"
#include "widgets/entrylist.h"

void TfrmMain::tvSectionsClick() {
  if (Document().FileName().isEmpty() || !SelectedSectionNode()) return;
  // One parse serves the write-back, the section written back and the section loaded.
  TCollectionScope file(*this);
  // An edit waiting in the quick editor belongs to its entry: it is written before the section
  // is left (also by Save and auto save, which come through here).
  WriteBackQuickEditor();
  LoadSelectedSection();
}

void TfrmMain::LoadSelectedSection() {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (Document().FileName().isEmpty() || !node) return;
  TCollectionScope file(*this);
  QString loaded;
  {
    TBusyScope busy(*this);
    QDir::setCurrent(CollectionFolder());
    nbList->setCurrentIndex(0);
    if (FCurrentSection) {
      WriteSectionEntries(FCurrentSection->text(0));
      SaveGlobalLists();
    }
    // Read again right after it was written, the section's rows are what the file holds.
    const bool written = FCurrentSection == node && RowsInFile(node->text(0));
    lvContents->Items().Clear();
    ClearQuickEditor();
    ForgetCurrentItem();
    FLoadedSection = node;
    FCurrentSection = node;
    loaded = node->text(0);
    LoadSectionEntries(loaded, 1);
    FUnreadShownRevision = lvContents->Items().Revision();
    if (written) NoteRowsInFile(loaded);
  }
  SetStatus(loaded + QStringLiteral(" - section loaded!"));
  UpdateCollectionHeader();
  RunMessageLoop();
}
