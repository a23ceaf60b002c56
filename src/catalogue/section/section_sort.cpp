// Sorting the sections by name: the tree is rebuilt in alphabetical order, each node keeping
// its pictures through its properties section.
#include <QTreeWidget>

#include <algorithm>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/longrun.h"
#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/section_util.h"
#include "shared/boxes/boxes.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

void actSectionSortExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (context.Document().FileName().isEmpty()) return;
  window.ShowCollectionPage();
  if (Ask(QStringLiteral("Are you sure, this action writes to file?") + QStringLiteral("\n\r") +
          QStringLiteral("There is no undo for this action!")) != 6)
    return;
  if (QTreeWidgetItem* shown = window.SectionViewNode()) {
    window.WriteBackQuickEditor();
    window.SaveSectionEntries(shown->text(0));
  }
  TBusyScope busy(window);
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  TLongRun run(context, TLongRun::kSections | TLongRun::kKeepStop);
  QTreeWidget* tree = window.SectionTree();
  run.Say(QStringLiteral("Saving Section Properties..."));

  const int count = tree->topLevelItemCount();
  QStringList names;
  names.reserve(count);
  run.SetCount(count, TLongRun::kSectionBar);
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* node = tree->topLevelItem(i);
    const QString props = node->text(0) + ckey::kPropertiesEnding;
    ini.WriteInteger(props, ckey::kImageIndex, NodeImageIndex(node));
    ini.WriteInteger(props, ckey::kStateIndex, NodeStateIndex(node));
    names << node->text(0);
    run.Show(i, TLongRun::kSectionBar);
  }
  const QTreeWidgetItem* selected = window.SelectedSectionNode();
  const QString remembered = selected ? selected->text(0) : QString();
  window.ClearShownEntry();
  window.ClearSectionTree();
  window.SetStatus(QStringLiteral("Sorting Sections..."));
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });

  window.SetStatus(QStringLiteral("Loading Section Properties..."));
  ini.WriteNumberedList(ckey::kSections, names);
  for (int i = 0; i < names.size(); ++i) {
    const QString props = names[i] + ckey::kPropertiesEnding;
    QTreeWidgetItem* node = window.AppendSectionNode(names[i]);
    SetNodeImageIndex(node, ini.ReadInteger(props, ckey::kImageIndex, 2));
    SetNodeStateIndex(node, ini.ReadInteger(props, ckey::kStateIndex, -1));
    run.Show(i, TLongRun::kSectionBar);
  }

  window.SetStatus(QStringLiteral("Reloading selection..."));
  if (tree->topLevelItemCount() > 0) {
    QTreeWidgetItem* node = window.FindSectionNode(remembered);
    tree->setCurrentItem(node ? node : tree->topLevelItem(0));
    window.SetSectionViewNode(nullptr);
    window.ClickSelectedSection();
  } else {
    window.SectionView()->Items().Clear();
  }
  run.Reset();
  context.Document().NoteSectionsChanged();
  window.AutoRebuildFilterSections();
}
