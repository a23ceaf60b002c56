#include "widgets/taborder.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

bool TakesTab(const QWidget* w) {
  return !w->isWindow() && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus);
}

// A control whose children are its own parts (a drop-down's text box, a list's viewport).
bool Atomic(const QWidget* w) {
  return TakesTab(w) && !qobject_cast<const QGroupBox*>(w) && !qobject_cast<const QScrollArea*>(w) &&
         !qobject_cast<const QTabWidget*>(w);
}

class TWalk {
 public:
  QList<QWidget*> Order;

  void Root(QWidget* w) {
    FSeen.insert(w);
    Inside(w);
  }

  void Visit(QWidget* w) {
    if (!w || w->isWindow() || FSeen.contains(w)) return;
    FSeen.insert(w);
    if (TakesTab(w)) Order << w;
    if (!Atomic(w)) Inside(w);
  }

 private:
  void Inside(QWidget* w) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      Visit(tabs->tabBar());
      for (int i = 0; i < tabs->count(); ++i) Visit(tabs->widget(i));
    } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
      for (int i = 0; i < stack->count(); ++i) Visit(stack->widget(i));
    } else if (auto* splitter = qobject_cast<QSplitter*>(w)) {
      for (int i = 0; i < splitter->count(); ++i) Visit(splitter->widget(i));
    } else if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      Visit(scroll->widget());
    } else if (w->layout()) {
      Layout(w->layout());
    }
    // Whatever no layout places (a tool bar's parts, a control placed by hand) follows in the
    // order it was made.
    for (QObject* child : w->children())
      if (auto* widget = qobject_cast<QWidget*>(child)) Visit(widget);
  }

  void Layout(QLayout* layout) {
    std::vector<std::tuple<int, int, int>> cells;  // row, column, index
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
      for (int i = 0; i < form->count(); ++i) {
        int row = 0;
        QFormLayout::ItemRole role{};
        form->getItemPosition(i, &row, &role);
        cells.emplace_back(row, int(role), i);
      }
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        cells.emplace_back(row, column, i);
      }
    } else {
      const auto* box = qobject_cast<QBoxLayout*>(layout);
      const bool reversed = box && (box->direction() == QBoxLayout::RightToLeft ||
                                    box->direction() == QBoxLayout::BottomToTop);
      for (int i = 0; i < layout->count(); ++i) cells.emplace_back(0, reversed ? -i : i, i);
    }
    std::sort(cells.begin(), cells.end());
    for (const auto& cell : cells) {
      QLayoutItem* item = layout->itemAt(std::get<2>(cell));
      if (!item) continue;
      if (item->widget())
        Visit(item->widget());
      else if (item->layout())
        Layout(item->layout());
    }
  }

  QSet<QWidget*> FSeen;
};

}  // namespace

QList<QWidget*> ReadingOrder(QWidget* root) {
  TWalk walk;
  walk.Root(root);
  return walk.Order;
}

void SetReadingTabOrder(QWidget* root) {
  const QList<QWidget*> order = ReadingOrder(root);
  for (QWidget* w : order) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->setTabChangesFocus(true);
    if (auto* rich = qobject_cast<QTextEdit*>(w)) rich->setTabChangesFocus(true);
    // A table would keep Tab for stepping through its cells, and never let it out again.
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->setTabKeyNavigation(false);
  }
  // A notebook's tab bar takes the focus for it; the notebook's own place in the chain, where it
  // was made, would let Tab jump into the tabs out of order.
  for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) tabs->setFocusPolicy(Qt::NoFocus);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
