#include "catalogue/section/section_util.h"

#include <QTreeWidget>
#include <QWidget>

#include "catalogue/mainwindow.h"
#include "collection/sectionnamecheck.h"
#include "shared/textutils.h"
#include "widgets/entryicons.h"

static_assert(kNodeImageIndexRole == Qt::UserRole + 1);

namespace {

// A node that never had an index set counts as -1, like a tree item without an image.
int IndexRole(const QTreeWidgetItem* node, int role) {
  const QVariant value = node->data(0, role);
  return value.isValid() ? value.toInt() : -1;
}

// The node shows the picture of its indexes. Only section pictures are stored on the node; the
// filter tree draws its own value nodes' pictures, so those carry nothing extra.
void ShowNodePicture(QTreeWidgetItem* node) {
  const QIcon icon = SectionIcon(NodeImageIndex(node), NodeStateIndex(node));
  if (!icon.isNull())
    node->setData(0, Qt::DecorationRole, icon);
  else if (node->data(0, Qt::DecorationRole).isValid())
    node->setData(0, Qt::DecorationRole, QVariant());
}

}  // namespace

int NodeImageIndex(const QTreeWidgetItem* node) { return IndexRole(node, kNodeImageIndexRole); }
int NodeStateIndex(const QTreeWidgetItem* node) { return IndexRole(node, kNodeStateIndexRole); }

void SetNodeImageIndex(QTreeWidgetItem* node, int index) {
  node->setData(0, kNodeImageIndexRole, index);
  node->setData(0, kNodeSelectedIndexRole, index);
  ShowNodePicture(node);
}

void SetNodeStateIndex(QTreeWidgetItem* node, int index) {
  node->setData(0, kNodeStateIndexRole, index);
  ShowNodePicture(node);
}

bool TfrmMain::SectionExists(const QString& name) const { return FindSectionNode(name) != nullptr; }

QTreeWidgetItem* TfrmMain::FindSectionNode(const QString& name) const {
  for (int i = 0; i < tvSections->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = tvSections->topLevelItem(i);
    if (SameTextAscii(node->text(0), name)) return node;
  }
  return nullptr;
}

QTreeWidgetItem* TfrmMain::SelectedSectionNode() const { return tvSections->currentItem(); }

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
