#include <gtest/gtest.h>

#include <QSet>

#include "catalogue/content/token_masks.h"
#include "dialogs/dlgrename.h"

namespace {

// The token each line of the rename dialog's help names: the text before " - ".
QSet<QString> HelpTokens() {
  QSet<QString> tokens;
  for (const QString& line : TfrmDLGRename::MojoTagHelp()) tokens << line.section(QStringLiteral(" - "), 0, 0);
  return tokens;
}

// The help is the person's only guide to the masks: each token it names must be one the
// expansion knows, and each token the expansion knows must be in the help, but for
// "#LeadZero#" and "#Lead100#", which the help shows by their twins "#COUNTZERO#" and
// "#COUNT100#". The digest's line reads "#MD5#" while the expansion spells it with a percent
// sign.
TEST(RenameHelp, NamesTheTokensOfTheExpansionTable) {
  const QSet<QString> help = HelpTokens();
  EXPECT_EQ(help.size(), TfrmDLGRename::MojoTagHelp().size()) << "a token is listed twice";
  QSet<QString> table(MaskTokens().cbegin(), MaskTokens().cend());
  const QSet<QString> undocumented = {"#LeadZero#", "#Lead100#"};
  EXPECT_TRUE(table.contains(undocumented)) << "the old spellings left the table";
  table -= undocumented;
  ASSERT_TRUE(table.remove(QStringLiteral("#MD%#")));
  table << QStringLiteral("#MD5#");
  EXPECT_EQ(help, table);
}

}  // namespace
