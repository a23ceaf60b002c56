#include "catalogue/section/tidy.h"

#include "catalogue/options.h"
#include "shared/bigini.h"
#include "shared/textutils.h"

namespace {

QString WithoutSeparators(QString name) {
  name.remove(QLatin1Char('\\'));
  name.remove(QLatin1Char('/'));
  return name.trimmed();
}

}  // namespace

QString TidyName(const QString& name, const QStringList& rules, bool enabled) {
  QString tidied = name;
  if (enabled) {
    for (const QString& rule : rules) {
      QStringList pieces;
      SplitToList(pieces, rule, QLatin1Char('|'));
      if (pieces.size() < 2 || pieces[0].isEmpty()) continue;
      // One left-to-right pass: a replacement that holds its find text is not searched again.
      tidied = ReplaceTextAll(tidied, pieces[0], pieces[1]);
    }
  }
  tidied = WithoutSeparators(tidied);
  return tidied.isEmpty() ? WithoutSeparators(name) : tidied;
}

QString TidySectionName(const rOptions& options, const QString& name) {
  QStringList rules;
  if (options.EnableSectionTidy) {
    // Read at every call: the settings dialog may have changed the rules meanwhile.
    TBigIniFile settings(options.SettingsFile);
    settings.ReadNumberedList(QStringLiteral("Tidy_Replace"), rules);
  }
  return TidyName(name, rules, options.EnableSectionTidy);
}
