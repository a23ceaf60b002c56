// Sorting the sections by name: the tree is rebuilt in alphabetical order, each node keeping
// its pictures through its properties section.
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/sectionutil.h"
#include "collection/messageloop.h"
#include "shared/boxes/boxes.h"
#include "widgets/entrylist.h"

void TfrmMain::actSectionSortExecute() {
  if (Document().FileName().isEmpty()) return;
  pcProject->setCurrentIndex(0);
  if (Ask(QStringLiteral("Are you sure, this action writes to file?") + QStringLiteral("\n\r") +
          QStringLiteral("There is no undo for this action!")) != 6)
    return;
  if (FCurrentSection) {
    WriteBackQuickEditor();
    SaveSectionEntries(FCurrentSection->text(0));
  }
  TBusyScope busy(*this);
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  SetStatus(QStringLiteral("Saving Section Properties..."));
  RunMessageLoop();

  const int count = tvSections->topLevelItemCount();
  QStringList names;
  names.reserve(count);
  pbarSec->setMaximum(qMax(0, count - 1));
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* node = tvSections->topLevelItem(i);
    const QString props = node->text(0) + QStringLiteral("_Properties");
    ini.WriteInteger(props, QStringLiteral("ImageIndex"), NodeImageIndex(node));
    ini.WriteInteger(props, QStringLiteral("StateIndex"), NodeStateIndex(node));
    names << node->text(0);
    pbarSec->setValue(i);
  }
  const QTreeWidgetItem* selected = SelectedSectionNode();
  const QString remembered = selected ? selected->text(0) : QString();
  FCurrentSection = nullptr;
  FLoadedSection = nullptr;
  ClearQuickEditor();
  FCurrentItemIndex = -1;
  tvSections->clear();
  SetStatus(QStringLiteral("Sorting Sections..."));
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });

  SetStatus(QStringLiteral("Loading Section Properties..."));
  ini.WriteNumberedList(QStringLiteral("Sections"), names);
  for (int i = 0; i < names.size(); ++i) {
    const QString props = names[i] + QStringLiteral("_Properties");
    QTreeWidgetItem* node = AppendSectionNode(names[i]);
    SetNodeImageIndex(node, ini.ReadInteger(props, QStringLiteral("ImageIndex"), 2));
    SetNodeStateIndex(node, ini.ReadInteger(props, QStringLiteral("StateIndex"), -1));
    pbarSec->setValue(i);
  }

  SetStatus(QStringLiteral("Reloading selection..."));
  if (tvSections->topLevelItemCount() > 0) {
    QTreeWidgetItem* node = FindSectionNode(remembered);
    tvSections->setCurrentItem(node ? node : tvSections->topLevelItem(0));
    FCurrentSection = nullptr;
    tvSectionsClick();
  } else {
    lvContents->Items().Clear();
  }
  pbarSec->setValue(0);
  Document().NoteSectionsChanged();
  AutoRebuildFilterSections();
}
