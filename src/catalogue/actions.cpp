#include "catalogue/actions.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>

#include "collection/variant.h"
#include "widgets/styleicon.h"

std::span<const TCommandGroup* const> CommandGroups() {
  static const TCommandGroup* const kGroups[] = {
      &FileCommands(),     &SectionCommands(), &ContentCommands(),  &SelectCommands(),
      &ScratchPadCommands(), &FavCommands(),   &ReportsCommands(),  &FilterCommands(),
      &ScanCommands(),     &SettingsCommands(), &ToolsCommands(),   &ViewCommands(),
      &ApplicationCommands(), &StopCommands(), &HelpCommands(),
  };
  return kGroups;
}

const std::vector<const TCommandDef*>& CommandTable() {
  static const std::vector<const TCommandDef*> table = [] {
    std::vector<const TCommandDef*> rows;
    for (const TCommandGroup* group : CommandGroups())
      for (const TCommandDef& def : group->commands) rows.push_back(&def);
    return rows;
  }();
  return table;
}

QHash<QString, QAction*> CreateActions(QObject* owner, const Variant& variant) {
  QHash<QString, QAction*> actions;
  // One picture of each kind, read when first drawn; several commands share one.
  QHash<int, QIcon> icons;
  for (const TCommandGroup* group : CommandGroups()) {
    for (const TCommandDef& def : group->commands) {
      const QString caption = def.variantCaption ? variant.*def.variantCaption
                                                 : QString::fromUtf8(def.caption);
      auto* action = new QAction(caption, owner);
      // The buttons show the caption as the menus do: left to itself a button drops a trailing
      // "..." and the caption would read differently on the ribbon and in the menu.
      action->setIconText(QString(caption).remove(QLatin1Char('&')));
      action->setObjectName(QString::fromLatin1(def.name));
      action->setProperty("category", QString::fromLatin1(group->category));
      const QString hint = def.variantHint ? variant.*def.variantHint : QString::fromUtf8(def.hint);
      action->setToolTip(hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint);
      action->setStatusTip(hint);
      if (*def.shortcut)
        action->setShortcut(
            QKeySequence(QString::fromLatin1(def.shortcut), QKeySequence::PortableText));
      action->setCheckable(def.flags & kCheckable);
      action->setVisible(!(def.flags & kHidden));
      // Pictures come from the style's own set, so they match the desktop theme.
      if (def.icon != QStyle::SP_CustomBase) {
        auto icon = icons.find(def.icon);
        if (icon == icons.end()) icon = icons.insert(def.icon, LazyStyleIcon(def.icon));
        action->setIcon(*icon);
      }
      action->setEnabled(false);
      actions.insert(action->objectName(), action);
    }
  }
  return actions;
}
