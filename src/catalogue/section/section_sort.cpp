// Sorting the sections by name: each keeps its pictures, also in its properties section.
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/longrun.h"
#include "catalogue/commandcontext.h"
#include "catalogue/section/handlers.h"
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
  // An edit waiting in the quick editor reaches its entry first, also one shown from another
  // view while no section is.
  window.WriteBackQuickEditor();
  if (QTreeWidgetItem* shown = window.SectionViewNode()) window.SaveSectionEntries(shown->text(0));
  TBusyScope busy(window);
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  TLongRun run(context, TLongRun::kSections | TLongRun::kKeepStop);
  TCatalogueDocument& document = context.Document();
  run.Say(QStringLiteral("Saving Section Properties..."));

  const QList<TSectionInfo>& sections = document.Sections();
  run.SetCount(int(sections.size()), TLongRun::kSectionBar);
  for (int i = 0; i < sections.size(); ++i) {
    const QString props = sections[i].Name + ckey::kPropertiesEnding;
    ini.WriteInteger(props, ckey::kImageIndex, sections[i].ImageIndex);
    ini.WriteInteger(props, ckey::kStateIndex, sections[i].StateIndex);
    run.Show(i, TLongRun::kSectionBar);
  }
  window.ClearShownEntry();
  window.SetStatus(QStringLiteral("Sorting Sections..."));
  // The tree follows, its selection kept by name; each section keeps the marks written above.
  document.SortSections();
  window.SetStatus(QStringLiteral("Loading Section Properties..."));
  ini.WriteNumberedList(ckey::kSections, document.SectionNames());

  window.SetStatus(QStringLiteral("Reloading selection..."));
  QTreeWidget* tree = window.SectionTree();
  if (tree->topLevelItemCount() > 0) {
    if (!window.SelectedSectionNode()) tree->setCurrentItem(tree->topLevelItem(0));
    window.SetSectionViewNode(nullptr);
    window.ClickSelectedSection();
  } else {
    window.SectionView()->Items().Clear();
  }
  run.Reset();
  window.AutoRebuildFilterSections();
}
