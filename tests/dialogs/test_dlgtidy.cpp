// The tidy rules' stored form and the one-rule dialog, which refuses what the stored form
// could not carry.
#include "dialogs/dlgtidy.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "shared/boxes/warningbox.h"

// A stored item is the text to find, a bar, the replacement and three more bars. Items without
// enough bars, such as "bad item" and "x|", are skipped. Spaces count, so "_|  |||" replaces an
// underscore with two spaces, and a further text like the c in "a|b|c|||" is lost when the rule is
// written back as "a|b|||".
TEST(TidyRules, ReadAndWriteTheStoredItems) {
  const QStringList stored = {"_|  |||", "bad item", "x|", "[HD]||||", "a|b|c|||"};
  const QList<TTidyRule> rules = TidyRulesFromItems(stored);
  const QList<TTidyRule> expected = {{"_", "  "}, {"[HD]", ""}, {"a", "b"}};
  EXPECT_EQ(rules, expected);
  EXPECT_EQ(TidyRuleItems(rules), (QStringList{"_|  |||", "[HD]||||", "a|b|||"}));
  EXPECT_EQ(TidyRulesFromItems(TidyRuleItems(rules)), rules);

  EXPECT_EQ(TidyRuleProblem({"_", ""}), "");
  // A rule needs something to find, and neither text may hold a bar, because the bar separates the
  // stored parts.
  for (const TTidyRule& bad : {TTidyRule{"", "x"}, TTidyRule{"a|b", "c"}, TTidyRule{"a", "|"}})
    EXPECT_NE(TidyRuleProblem(bad), "") << bad.Find.toStdString();
}

TEST(DLGTidy, OkWaitsForATextToReplaceAndRefusesABar) {
  TTidyRule rule{"old", "new"};
  QString warning;
  testsupport::ModalAnswer answer([&](QWidget* w) {
    auto* dlg = qobject_cast<TfrmDLGTidy*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Edit Tidy Entry");
    auto* txtToReplace = dlg->findChild<QLineEdit*>("txtToReplace");
    auto* btnOK = dlg->findChild<QPushButton*>("btnOK");
    ASSERT_TRUE(txtToReplace && btnOK);
    EXPECT_EQ(txtToReplace->text(), "old");
    txtToReplace->clear();
    // Polls while events are processed, so the button may change state a little after the edit.
    QTRY_VERIFY(!btnOK->isEnabled());
    testsupport::setField(w, "txtToReplace", "a|b");
    // A bar does not disable OK; it is refused only when OK is clicked.
    QTRY_VERIFY(btnOK->isEnabled());
    // Installed before the click, which opens the warning modally and returns only once it is
    // closed.
    testsupport::ModalAnswer box([&](QWidget* b) {
      warning = testsupport::child<QPlainTextEdit>(qobject_cast<TfrmDLGWarning*>(b), "memWarning")->toPlainText();
      testsupport::clickButton(b, "CloseButton");
    });
    btnOK->click();
    EXPECT_TRUE(box.answered());
    EXPECT_TRUE(dlg->isVisible());
    testsupport::setField(w, "txtToReplace", "ab");
    testsupport::setField(w, "txtReplaceWith", "");
    // The corrected rule passes, so this second click ends the modal run and EditTidyRule returns
    // true.
    btnOK->click();
  });
  ASSERT_TRUE(EditTidyRule(nullptr, rule));
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(warning.contains("\"|\""));
  EXPECT_EQ(rule, (TTidyRule{"ab", ""}));
}

// Edits live in the dialog's widgets until OK, so after Cancel the caller's rule still holds its
// old texts.
TEST(DLGTidy, CancelLeavesTheRuleAlone) {
  TTidyRule rule{"old", "new"};
  testsupport::ModalAnswer answer([](QWidget* w) {
    testsupport::setField(w, "txtToReplace", "changed");
    testsupport::clickButton(w, "btnCancel");
  });
  EXPECT_FALSE(EditTidyRule(nullptr, rule));
  EXPECT_EQ(rule, (TTidyRule{"old", "new"}));
}
