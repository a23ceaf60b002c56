// A click in the section tree: the shown section is written back, then the clicked one loaded.
#include "catalogue/section/section_click.h"

#include <QDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/document.h"
#include "catalogue/section/section_io.h"
#include "catalogue/windowservices.h"
#include "collection/messageloop.h"
#include "widgets/entrylist.h"

void SectionTreeClick(TWindowServices& window) {
  if (window.Document().FileName().isEmpty() || !window.SelectedSectionNode()) return;
  QTreeWidgetItem* const shown = window.SectionViewNode();
  try {
    // One parse serves the write-back, the section written back and the section loaded.
    TCollectionScope file(window);
    // An edit waiting in the quick editor belongs to its entry: it is written before the
    // section is left (also by Save and auto save, which come through here).
    window.WriteBackQuickEditor();
    LoadSelectedSection(window);
  } catch (...) {
    // The shown section could not be written back, so it was not left: the tree goes on naming
    // it, as a command that takes its section from the tree must find the rows the view shows.
    if (shown && window.SectionViewNode() == shown) window.SectionTree()->setCurrentItem(shown);
    throw;
  }
}

void LoadSelectedSection(TWindowServices& window) {
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (window.Document().FileName().isEmpty() || !node) return;
  TCollectionScope file(window);
  QString loaded;
  {
    TBusyScope busy(window);
    QDir::setCurrent(window.CollectionFolder());
    window.ShowSectionView();
    QTreeWidgetItem* const shown = window.SectionViewNode();
    if (shown) {
      WriteSectionEntries(window, shown->text(0));
      window.SaveGlobalLists();
    }
    // Read again right after it was written, the section's rows are what the file holds.
    const bool written = shown == node && RowsInFile(window, node->text(0));
    TListItems& rows = window.SectionView()->Items();
    rows.Clear();
    window.ClearQuickEditor();
    window.ForgetCurrentItem();
    window.SetLoadedSectionNode(node);
    window.SetSectionViewNode(node);
    loaded = node->text(0);
    LoadSectionEntries(window, loaded, 1);
    window.SectionRows().UnreadShownRevision = rows.Revision();
    if (written) NoteRowsInFile(window, loaded);
  }
  window.SetStatus(loaded + QStringLiteral(" - section loaded!"));
  window.UpdateCollectionHeader();
  RunMessageLoop();
}
