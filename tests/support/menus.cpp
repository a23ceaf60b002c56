/*
 * Turns actions and ribbon panes into plain values that tests can compare, answering null or false
 * where nothing matches.
 */
#include "support/menus.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QStringList>
#include <QToolButton>

namespace testsupport {

QString MenuItems(const QList<QAction*>& actions) {
  QStringList names;
  for (const QAction* a : actions) names << (a->isSeparator() ? QString("-") : a->objectName());
  return names.join(",");
}

QMenu* SubMenu(const QList<QAction*>& actions, const QString& title) {
  for (QAction* a : actions)
    if (a->menu() && a->text() == title) return a->menu();
  return nullptr;
}

QToolButton* FoldButton(const QWidget* pane) {
  return pane ? pane->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool Folded(const QWidget* pane) {
  const auto* frame = pane ? pane->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  // isHidden() asks about the frame's own state; !isVisible() would also hold whenever a parent is
  // not shown.
  return frame && frame->isHidden();
}

}  // namespace testsupport
