#pragma once
// Reading menus as a person sees them, for the tests of what sits where.

#include <QList>
#include <QString>

class QAction;
class QMenu;

namespace testsupport {

// The object names of a menu's or tool bar's items, "-" for a separator, joined by ",".
QString MenuItems(const QList<QAction*>& actions);
// The sub-menu of that title among the actions, or null.
QMenu* SubMenu(const QList<QAction*>& actions, const QString& title);

}  // namespace testsupport
