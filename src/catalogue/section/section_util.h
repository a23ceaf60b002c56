#pragma once
// Section nodes of the section tree: one root node per section, its text the section name.
// The node's image, selected and state index (shown by the tree's delegate) live in its data.
// The tree shows the document's list of sections; nothing else puts nodes into it.

#include "catalogue/sectioninfo.h"

class QTreeWidget;
class QTreeWidgetItem;

enum TSectionNodeRole {
  kNodeImageIndexRole = 0x0100 + 1,  // Qt::UserRole + 1
  kNodeSelectedIndexRole,
  kNodeStateIndexRole,
};

int NodeImageIndex(const QTreeWidgetItem* node);
int NodeStateIndex(const QTreeWidgetItem* node);
// Sets the image and the selected index together, as every caller does.
void SetNodeImageIndex(QTreeWidgetItem* node, int index);
void SetNodeStateIndex(QTreeWidgetItem* node, int index);
// The root node of this name, compared ignoring case; nullptr when none.
QTreeWidgetItem* SectionNodeNamed(const QTreeWidget* tree, const QString& name);
// The tree's root nodes made to show `sections` in their order. Nodes are reused where they
// are, so a change touches only the nodes it concerns; the caller restores the selection.
void FillSectionTree(QTreeWidget* tree, const QList<TSectionInfo>& sections);
