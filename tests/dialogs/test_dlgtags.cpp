/*
 * Checks the tag picker, a list of checkable rows built by FormCreate from two tag lists. Tags are
 * normalised on the way in, so lookups and checks work whatever the case or outer spaces of the
 * text given. CheckedTags() reads the ticks back in row order, also after the dialog has closed.
 */
#include "dialogs/dlgtags.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

namespace {

QStringList Rows(TfrmDLGTags& dlg) {
  auto* lbTags = testsupport::child<QListWidget>(&dlg, "lbTags");
  QStringList rows;
  for (int i = 0; i < lbTags->count(); ++i) rows.append(lbTags->item(i)->text());
  return rows;
}

}  // namespace

TEST(DLGTags, ListsEveryKnownTagOnceUpperCasedTrimmedSortedUnchecked) {
  TfrmDLGTags dlg;
  // An item holding commas (kept so by an older version) is the tags between them.
  const QStringList cloud = {" sky", "Sea", "beach\t", "sky ", "red, Sea"};
  // Together the lists hold eleven non-blank tags once "red, Sea" is split at its comma; repeats
  // such as " sky", "sky " and "SKY" merge, which leaves six rows.
  const QStringList global = {"SKY", "zoo", "", "  ", "apple", "Beach", "RED"};
  dlg.FormCreate(cloud, global);
  EXPECT_EQ(Rows(dlg), QStringList({"APPLE", "BEACH", "RED", "SEA", "SKY", "ZOO"}));
  EXPECT_TRUE(dlg.CheckedTags().isEmpty());

  // The wizard fills the picker a second time: nothing may appear twice.
  dlg.FormCreate(cloud, global);
  EXPECT_EQ(Rows(dlg).size(), 6);
  EXPECT_EQ(dlg.windowTitle(), "Add Tags");
  EXPECT_EQ(dlg.findChild<QLabel*>("lblHeading")->text(), "Check the tags you want to add : ");
}

TEST(DLGTags, CheckTagChecksAKnownRowOrAppendsAnUnknownOne) {
  TfrmDLGTags dlg;
  dlg.FormCreate({"SEA", "SKY"}, {});
  dlg.CheckTag(" sky ");
  dlg.CheckTag("moon");
  // MOON stands after SKY: an unknown tag is upper-cased and appended, and the rows are not sorted
  // again.
  EXPECT_EQ(Rows(dlg), QStringList({"SEA", "SKY", "MOON"}));
  EXPECT_EQ(dlg.CheckedTags(), QStringList({"SKY", "MOON"}));
  EXPECT_EQ(dlg.IndexOfTag("Moon"), 2);
  EXPECT_EQ(dlg.IndexOfTag("STAR"), -1);
}

TEST(DLGTags, ReturnsOneOnOkWithTheRowsTheUserChecked) {
  const struct {
    const char* button;
    int result;
  } cases[] = {{"btnOK", QDialog::Accepted}, {"btnCancel", QDialog::Rejected}};
  for (const auto& c : cases) {
    TfrmDLGTags dlg;
    dlg.FormCreate({"SEA", "SKY", "SUN"}, {});
    // Ticked beforehand so that unticking row 0 below has a visible effect.
    dlg.CheckTag("SEA");
    testsupport::ModalAnswer answer([&](QWidget* w) {
      auto* list = qobject_cast<QListWidget*>(testsupport::child(w, "lbTags"));
      list->item(0)->setCheckState(Qt::Unchecked);
      list->item(2)->setCheckState(Qt::Checked);
      testsupport::clickButton(w, c.button);
    });
    EXPECT_EQ(dlg.exec(), c.result) << c.button;
    EXPECT_TRUE(answer.answered());
    // Expected after Cancel too: the ticks are not rolled back, so a caller must look at the
    // result of exec() before using them.
    EXPECT_EQ(dlg.CheckedTags(), QStringList({"SUN"})) << c.button;
  }
}
