#pragma once
// The section-name tidy rules as the settings file keeps them: the numbered list "Tidy_Replace",
// one rule an item, "find|replacement|||". A "|" inside either text would split the rule
// elsewhere when it is read back, so such texts are refused before they are stored.

#include <QList>
#include <QString>
#include <QStringList>

struct TTidyRule {
  QString Find;
  QString Replace;
  bool operator==(const TTidyRule&) const = default;
};

// The rules of the stored items, in order; an item without a "|" is skipped.
QList<TTidyRule> TidyRulesFromItems(const QStringList& items);
QStringList TidyRuleItems(const QList<TTidyRule>& rules);

// Why the rule cannot be stored, or "" when it can: the text to replace must not be empty, and
// neither text may hold "|".
QString TidyRuleProblem(const TTidyRule& rule);
