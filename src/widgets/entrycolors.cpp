#include "widgets/entrycolors.h"

#include "shared/colors.h"
#include "platform/errors.h"

#include <QHash>

#include <optional>

const QColor* EntryColor(const QString& name) {
  // Views are drawn on the user-interface thread only, so one unguarded table serves them all.
  // System colour names are resolved from the palette at their first use.
  static QHash<QString, std::optional<QColor>> cache;
  auto it = cache.constFind(name);
  if (it == cache.constEnd()) {
    std::optional<QColor> color;
    if (!name.trimmed().isEmpty()) {
      try {
        color = ColorToQColor(StringToColor(name));
      } catch (const EHoardexError&) {
        // Not a colour: the row keeps the view's own colours.
      }
    }
    it = cache.insert(name, color);
  }
  return it->has_value() ? &**it : nullptr;
}
