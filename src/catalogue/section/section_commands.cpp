// The section commands that add, delete, move and edit sections of the tree.
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/namebox.h"
#include "catalogue/section/sectionrows.h"
#include "catalogue/section/sectionutil.h"
#include "collection/sectionnamecheck.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

void RemoveSectionRows(TEntryListView* view, const QString& section) {
  TListItems& rows = view->Items();
  for (int i = rows.Count() - 1; i >= 0; --i)
    if (SameTextAscii(SubItem(rows[i], entryrow::kSection), section)) rows.Delete(i);
}

void RenameSectionRows(TEntryListView* view, const QString& from, const QString& to) {
  TListItems& rows = view->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem& row = rows[i];
    if (row.SubItems.size() <= entryrow::kSection ||
        !SameTextAscii(row.Section(), from))
      continue;
    row.SetSection(to);
    rows.Changed(i);
  }
}

QString TfrmMain::SectionNameProblem(const QString& name) const {
  QStringList others;
  for (int i = 0; i < tvSections->topLevelItemCount(); ++i)
    others << tvSections->topLevelItem(i)->text(0);
  return SectionNameFault(name, others);
}

QTreeWidgetItem* TfrmMain::AppendSectionNode(const QString& name) {
  auto* node = new QTreeWidgetItem(QStringList{name});
  SetNodeImageIndex(node, 2);
  SetNodeStateIndex(node, -1);
  tvSections->addTopLevelItem(node);
  return node;
}

void TfrmMain::actSectionAddExecute() {
  if (FFileName.isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename to do this!"));
    return;
  }
  const QString name =
      InputSectionName(this, FVariant.Title, QStringLiteral("Enter section name:"), QString());
  nbList->setCurrentIndex(0);
  if (name.isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have a name for section!"));
  } else {
    pcProject->setCurrentIndex(0);
    TBusyScope busy(*this);
    if (SectionExists(name)) {
      ShowWarning(FVariant.Title, QStringLiteral("You cannot have two section names the same!"));
    } else if (const QString problem = SectionNameProblem(name); !problem.isEmpty()) {
      ShowWarning(FVariant.Title, problem);
    } else {
      tvSections->setCurrentItem(AppendSectionNode(name));
      // The file names the section only once the section list is saved: until then the
      // collection holds something the file does not.
      FModified = true;
      tvSectionsClick();
    }
  }
  AutoRebuildFilter();
}

void TfrmMain::actSectionDeleteExecute() {
  if (FFileName.isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node) {
    ShowWarning(FVariant.Title, QStringLiteral("No active section selected!"));
    AutoRebuildFilter();
    return;
  }
  pcProject->setCurrentIndex(0);
  if (Ask(QStringLiteral("Are you sure, there is no undo for this action?")) != 6) return;
  {
    TBusyScope busy(*this);
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    const QString section = node->text(0);
    // The view may show another section than the selected one (the keyboard moves the
    // selection without loading): that one keeps its rows, written back before the view empties.
    if (FCurrentSection && FCurrentSection != node) {
      WriteBackQuickEditor();
      SaveSectionEntries(FCurrentSection->text(0));
    }
    // The entries the file lists, and those the view holds that were not written yet.
    QStringList guids;
    ini.ReadNumberedList(section, guids);
    if (FCurrentSection == node)
      for (int i = 0; i < lvContents->Items().Count(); ++i)
        guids << SubItem(lvContents->Items()[i], entryrow::kGUID);
    QSet<QString> erased;
    for (const QString& guid : guids) {
      const QString upper = AsciiUpper(guid);
      if (guid.isEmpty() || erased.contains(upper)) continue;
      erased.insert(upper);
      ini.EraseSection(section + QLatin1Char('_') + guid);
    }
    ini.EraseSection(section);
    ini.EraseSection(section + QStringLiteral("_Properties"));
    ini.EraseSection(section + QStringLiteral("_Properties_Notes"));

    ClearQuickEditor();
    FCurrentItemIndex = -1;
    lvContents->Items().Clear();
    RemoveSectionRows(lvAll, section);
    RemoveSectionRows(lvFiltered, section);
    FCurrentSection = nullptr;
    if (FLoadedSection == node) FLoadedSection = nullptr;
    delete node;
    FModified = true;
    // The section list goes with the erased sections in the same write, so the file never
    // names a section it no longer holds.
    SaveSectionList();
    if (tvSections->topLevelItemCount() > 0) {
      tvSections->setCurrentItem(tvSections->topLevelItem(0));
      tvSectionsClick();
    }
  }
  AutoRebuildFilter();
}

void TfrmMain::actSectionEditExecute() { pcProject->setCurrentIndex(0); }

namespace {

// True when the node moved.
bool MoveSectionNode(QTreeWidget* tree, QTreeWidgetItem* node, int step) {
  if (!node || node->parent()) return false;
  const int from = tree->indexOfTopLevelItem(node);
  const int to = from + step;
  if (to < 0 || to >= tree->topLevelItemCount()) return false;
  tree->takeTopLevelItem(from);
  tree->insertTopLevelItem(to, node);
  tree->setCurrentItem(node);
  return true;
}

}  // namespace

// The new order reaches the file with the next save of the section list, so until then the
// collection is modified.
void TfrmMain::actSectionMoveUpExecute() {
  if (MoveSectionNode(tvSections, SelectedSectionNode(), -1)) FModified = true;
  AutoRebuildFilterSections();
}

void TfrmMain::actSectionMoveDownExecute() {
  if (MoveSectionNode(tvSections, SelectedSectionNode(), 1)) FModified = true;
  AutoRebuildFilterSections();
}
