#pragma once
// Reading menus as a person sees them, for the tests of what sits where.

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace testsupport {

// The object names of a menu's or tool bar's items, "-" for a separator, joined by ",".
QString MenuItems(const QList<QAction*>& actions);
// The sub-menu of that title among the actions, or null.
QMenu* SubMenu(const QList<QAction*>& actions, const QString& title);

// A ribbon pane as its page lays it out (TRibbon::Pane) holds the pane's buttons in a frame and
// the drop-down button it folds into, whose menu holds the pane's commands.
QToolButton* FoldButton(const QWidget* pane);
// Whether the pane is folded: its frame of buttons is hidden.
bool Folded(const QWidget* pane);

}  // namespace testsupport
