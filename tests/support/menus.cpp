#include "support/menus.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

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

}  // namespace testsupport
