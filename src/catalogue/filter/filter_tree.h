#pragma once
// The filter tree's node codes and its fixed nodes. Every node carries its meaning in its state
// index (a data role of the node, shared with the section tree's nodes).

#include <QString>

#include "collection/filtercodes.h"

class QTreeWidget;
class QTreeWidgetItem;
class TListItems;

// Fills an empty tree with the fixed nodes, "Rating" expanded.
void AddFixedFilterNodes(QTreeWidget* tree);
// A node with its text, image (also its selected image) and state index.
QTreeWidgetItem* NewFilterNode(const QString& text, int image, int stateIndex);

// The first node of the whole tree, parents before their children, whose state index is `code`.
QTreeWidgetItem* FindFilterNode(const QTreeWidget* tree, int code);
// The node at this position of the whole tree, counted the same way; nullptr beyond the end.
QTreeWidgetItem* FilterNodeAt(const QTreeWidget* tree, int position);

// Holds a view's notifications while a filter or a search appends its rows, so that the view
// takes them in one batch, also when the appending ends with an error.
class TRowBatch {
 public:
  explicit TRowBatch(TListItems& items);
  ~TRowBatch();
  TRowBatch(const TRowBatch&) = delete;
  TRowBatch& operator=(const TRowBatch&) = delete;

 private:
  TListItems& FItems;
};
