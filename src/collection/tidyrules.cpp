/*
 * Converts tidy rules to and from their stored text and tests whether a rule can be stored.
 * TidyRuleItems writes whatever it is given, so TidyRuleProblem has to be asked beforehand.
 */
#include "collection/tidyrules.h"

#include "shared/textutils.h"

QList<TTidyRule> TidyRulesFromItems(const QStringList& items) {
  QList<TTidyRule> rules;
  for (const QString& item : items) {
    QStringList pieces;
    SplitToList(pieces, item, QLatin1Char('|'));
    // Only the first two pieces count, so whatever the closing "|||" adds is ignored.
    if (pieces.size() >= 2) rules.append({pieces[0], pieces[1]});
  }
  return rules;
}

QStringList TidyRuleItems(const QList<TTidyRule>& rules) {
  QStringList items;
  for (const TTidyRule& rule : rules)
    items.append(rule.Find + QLatin1Char('|') + rule.Replace + QStringLiteral("|||"));
  return items;
}

QString TidyRuleProblem(const TTidyRule& rule) {
  if (rule.Find.isEmpty()) return QStringLiteral("Enter the text to replace.");
  if (rule.Find.contains(QLatin1Char('|')) || rule.Replace.contains(QLatin1Char('|')))
    return QStringLiteral("A tidy rule cannot hold \"|\": it separates the parts of a stored rule.");
  return QString();
}
