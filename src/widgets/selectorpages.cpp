/*
 * Ties a tree to a stack of pages through the stack index that AddPage stores in each node it
 * makes. Clicks, key moves and SelectNode all end in ShowNodePage, which switches the stack and
 * then emits NodeClicked. The stored indexes are not updated later, so pages must keep their
 * places in the stack.
 */
#include "widgets/selectorpages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kStateIndexRole = Qt::UserRole + 1;
}  // namespace

TSelectorPages::TSelectorPages(QWidget* parent) : QWidget(parent) {
  tvSelector = new QTreeWidget(this);
  tvSelector->setObjectName("tvSelector");
  tvSelector->setHeaderHidden(true);
  tvSelector->setColumnCount(1);
  tvSelector->setRootIsDecorated(false);
  tvSelector->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvSelector->setSelectionMode(QAbstractItemView::SingleSelection);
  tvSelector->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvSelector->setAllColumnsShowFocus(true);
  tvSelector->setIconSize(QSize(32, 32));
  QFont font = tvSelector->font();
  font.setPixelSize(16);
  tvSelector->setFont(font);
  tvSelector->setMinimumWidth(180);
  tvSelector->setMaximumWidth(240);

  nbSelector = new QStackedWidget(this);
  nbSelector->setObjectName("nbSelector");

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tvSelector);
  layout->addWidget(nbSelector, 1);

  // A click on the node already selected shows its page again: some dialogs reset the page
  // on every click, not only when the selection moves.
  connect(tvSelector, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node) { ShowNodePage(node); });
  // Pressing on another node moves the selection and releasing counts as a click, so one click can
  // emit NodeClicked twice.
  connect(tvSelector, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { ShowNodePage(node); });
}

QTreeWidgetItem* TSelectorPages::AddPage(const QString& caption, QWidget* page,
                                         QTreeWidgetItem* parentNode) {
  const int index = nbSelector->addWidget(page);
  // Only a null caption skips the node; an empty one still makes it. The page number is used up
  // either way: with the second of three pages nodeless, Node(1) carries index 2.
  if (caption.isNull()) return nullptr;
  auto* node = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(tvSelector);
  node->setText(0, caption);
  node->setData(0, kStateIndexRole, index);
  if (parentNode) parentNode->setExpanded(true);
  return node;
}

int TSelectorPages::StateIndex(const QTreeWidgetItem* node) {
  return node ? node->data(0, kStateIndexRole).toInt() : -1;
}

void TSelectorPages::SelectNode(QTreeWidgetItem* node) {
  if (!node) return;
  // Setting the current node again emits no change, so its page is shown directly.
  if (tvSelector->currentItem() == node) ShowNodePage(node);
  else tvSelector->setCurrentItem(node);
}

QTreeWidgetItem* TSelectorPages::Node(int index) const {
  // Counts down once per node visited: Node(2) passes two nodes and returns the third, while a
  // negative index finds none.
  for (QTreeWidgetItemIterator it(tvSelector); *it; ++it)
    if (index-- == 0) return *it;
  return nullptr;
}

QWidget* TSelectorPages::CurrentPage() const { return nbSelector->currentWidget(); }

void TSelectorPages::NameControls(const QString& tree, const QString& book) {
  tvSelector->setObjectName(tree);
  nbSelector->setObjectName(book);
}

void TSelectorPages::SetHotTrack(bool on) { tvSelector->setMouseTracking(on); }

void TSelectorPages::ShowNodePage(QTreeWidgetItem* node) {
  if (!node) return;
  const int page = StateIndex(node);
  if (page >= 0 && page < nbSelector->count()) nbSelector->setCurrentIndex(page);
  emit NodeClicked(node, page);
}
