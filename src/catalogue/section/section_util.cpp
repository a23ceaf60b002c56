#include "catalogue/section/section_util.h"

#include <QTreeWidget>
#include <QWidget>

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

void FillSectionTree(QTreeWidget* tree, const QList<TSectionInfo>& sections) {
  while (tree->topLevelItemCount() > sections.size())
    delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
  QList<QTreeWidgetItem*> added;
  for (int i = 0; i < sections.size(); ++i) {
    const TSectionInfo& section = sections[i];
    QTreeWidgetItem* node = i < tree->topLevelItemCount() ? tree->topLevelItem(i) : nullptr;
    if (!node) {
      node = new QTreeWidgetItem(QStringList{section.Name});
      added << node;
      SetNodeImageIndex(node, section.ImageIndex);
      SetNodeStateIndex(node, section.StateIndex);
      continue;
    }
    if (node->text(0) != section.Name) node->setText(0, section.Name);
    if (NodeImageIndex(node) != section.ImageIndex) SetNodeImageIndex(node, section.ImageIndex);
    if (NodeStateIndex(node) != section.StateIndex) SetNodeStateIndex(node, section.StateIndex);
  }
  tree->addTopLevelItems(added);
}

QTreeWidgetItem* SectionNodeNamed(const QTreeWidget* tree, const QString& name) {
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = tree->topLevelItem(i);
    if (SameTextAscii(node->text(0), name)) return node;
  }
  return nullptr;
}
