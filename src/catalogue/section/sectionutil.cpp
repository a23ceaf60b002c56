#include "catalogue/section/sectionutil.h"

#include <QTreeWidget>
#include <QWidget>

#include "catalogue/mainwindow.h"
#include "shared/textutils.h"

static_assert(kNodeImageIndexRole == Qt::UserRole + 1);

namespace {

// A node that never had an index set counts as -1, like a tree item without an image.
int IndexRole(const QTreeWidgetItem* node, int role) {
  const QVariant value = node->data(0, role);
  return value.isValid() ? value.toInt() : -1;
}

}  // namespace

int NodeImageIndex(const QTreeWidgetItem* node) { return IndexRole(node, kNodeImageIndexRole); }
int NodeSelectedIndex(const QTreeWidgetItem* node) { return IndexRole(node, kNodeSelectedIndexRole); }
int NodeStateIndex(const QTreeWidgetItem* node) { return IndexRole(node, kNodeStateIndexRole); }

void SetNodeImageIndex(QTreeWidgetItem* node, int index) {
  node->setData(0, kNodeImageIndexRole, index);
  node->setData(0, kNodeSelectedIndexRole, index);
}

void SetNodeStateIndex(QTreeWidgetItem* node, int index) { node->setData(0, kNodeStateIndexRole, index); }

bool TfrmMain::SectionExists(const QString& name) const { return FindSectionNode(name) != nullptr; }

QTreeWidgetItem* TfrmMain::FindSectionNode(const QString& name) const {
  for (int i = 0; i < tvSections->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = tvSections->topLevelItem(i);
    if (SameTextAscii(node->text(0), name)) return node;
  }
  return nullptr;
}

QTreeWidgetItem* TfrmMain::SelectedSectionNode() const { return tvSections->currentItem(); }

// The section pane is a page of the project pane; its width is kept with the collection.
int TfrmMain::SectionPaneWidth() const { return pnlSection->width(); }

void TfrmMain::SetSectionPaneWidth(int width) { pnlSection->resize(width, pnlSection->height()); }
