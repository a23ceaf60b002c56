// The section commands that add, delete, move and edit sections of the tree.
#include <QSet>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/name_box.h"
#include "catalogue/section/section_rows.h"
#include "collection/collectionkeys.h"
#include "collection/variant.h"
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

void actSectionAddExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& title = window.ProgramVariant().Title;
  if (context.Document().FileName().isEmpty()) {
    ShowWarning(title, QStringLiteral("Must have an active filename to do this!"));
    return;
  }
  const QString name =
      InputSectionName(window.DialogParent(), title, QStringLiteral("Enter section name:"), QString());
  window.ShowSectionView();
  if (name.isEmpty()) {
    ShowWarning(title, QStringLiteral("Must have a name for section!"));
  } else {
    window.ShowCollectionPage();
    TBusyScope busy(window);
    if (window.SectionExists(name)) {
      ShowWarning(title, QStringLiteral("You cannot have two section names the same!"));
    } else if (const QString problem = window.SectionNameProblem(name); !problem.isEmpty()) {
      ShowWarning(title, problem);
    } else {
      // The file names the section only once the section list is saved: until then the
      // collection holds something the file does not.
      context.Document().AddSection(name);
      window.SectionTree()->setCurrentItem(window.FindSectionNode(name));
      window.ClickSelectedSection();
    }
  }
  window.AutoRebuildFilter();
}

void actSectionDeleteExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& title = window.ProgramVariant().Title;
  if (context.Document().FileName().isEmpty()) {
    ShowWarning(title, QStringLiteral("Must have an active filename!"));
    return;
  }
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node) {
    ShowWarning(title, QStringLiteral("No active section selected!"));
    window.AutoRebuildFilter();
    return;
  }
  window.ShowCollectionPage();
  if (Ask(QStringLiteral("Are you sure, there is no undo for this action?")) != 6) return;
  {
    TBusyScope busy(window);
    TCollectionScope file(window);
    TCollectionIni& ini = file.File();
    const QString section = node->text(0);
    QTreeWidgetItem* shown = window.SectionViewNode();
    // The view may show another section than the selected one (the keyboard moves the
    // selection without loading): that one keeps its rows, written back before the view empties.
    if (shown && shown != node) {
      window.WriteBackQuickEditor();
      window.SaveSectionEntries(shown->text(0));
    }
    // The entries the file lists, and those the view holds that were not written yet.
    QStringList guids;
    ini.ReadNumberedList(section, guids);
    TListItems& rows = window.SectionView()->Items();
    if (shown == node)
      for (int i = 0; i < rows.Count(); ++i) guids << SubItem(rows[i], entryrow::kGUID);
    QSet<QString> erased;
    for (const QString& guid : guids) {
      const QString upper = AsciiUpper(guid);
      if (guid.isEmpty() || erased.contains(upper)) continue;
      erased.insert(upper);
      ini.EraseSection(section + QLatin1Char('_') + guid);
    }
    ini.EraseSection(section);
    ini.EraseSection(section + ckey::kPropertiesEnding);
    ini.EraseSection(section + ckey::kPropertiesNotesEnding);

    // The quick editor lets go of an entry of this section when the document says it went.
    rows.Clear();
    RemoveSectionRows(window.AllView(), section);
    RemoveSectionRows(window.FilteredView(), section);
    window.SetSectionViewNode(nullptr);
    context.Document().RemoveSection(section);
    // The section list goes with the erased sections in the same write, so the file never
    // names a section it no longer holds.
    window.SaveSectionList();
    QTreeWidget* tree = window.SectionTree();
    if (tree->topLevelItemCount() > 0) {
      tree->setCurrentItem(tree->topLevelItem(0));
      window.ClickSelectedSection();
    }
  }
  window.AutoRebuildFilter();
}

void actSectionEditExecute(TCommandContext& context) { context.Window().ShowCollectionPage(); }

namespace {

// The new order reaches the file with the next save of the section list, so until then the
// collection is modified; the selection moves with the section.
void MoveSelectedSection(TCommandContext& context, int step) {
  TWindowServices& window = context.Window();
  if (const QTreeWidgetItem* node = window.SelectedSectionNode())
    context.Document().MoveSection(node->text(0), step);
  window.AutoRebuildFilterSections();
}

}  // namespace

void actSectionMoveUpExecute(TCommandContext& context) { MoveSelectedSection(context, -1); }

void actSectionMoveDownExecute(TCommandContext& context) { MoveSelectedSection(context, 1); }
