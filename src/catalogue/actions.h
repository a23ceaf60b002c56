#pragma once
// The command catalogue of the catalogue window: one row per action, from which the actions,
// the main menu and the ribbon are built.

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QObject;
struct Variant;

struct TActionDef {
  const char* name;      // object name of the action, "actFileOpen"
  const char* category;  // "File", "Content", ...
  const char* caption;
  const char* hint;      // "" none
  const char* shortcut;  // QKeySequence text, "" none
  bool checkable;
  bool hidden;           // present but never shown in menus or the ribbon
};

// Every command of the catalogue window, in catalogue order.
std::span<const TActionDef> ActionTable();

// Creates one QAction per row, owned by `owner`, named after the row and disabled: a command
// becomes enabled only when its handler is bound. The captions that differ between the
// programs come from the variant.
QHash<QString, QAction*> CreateActions(QObject* owner, const Variant& variant);
