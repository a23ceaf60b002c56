/*
 * Drives the tag dialog through its named controls and checks the rows that Tags() returns after
 * each command. Text goes from the input box to the list in upper case, either by adding, which
 * skips tags already held, or by editing, which overwrites the selected row without that test.
 * Deleting and clearing ask a modal question first, so those clicks go through Answered, which
 * arms the reply before the command blocks.
 */
#include "dialogs/dlgedittags.h"
#include "widgets/tagedit.h"
#include "shared/boxes/askbox.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// The dialog's controls, found as the user sees them: by name.
TTagEdit* TagBox(TfrmDLGEditTags& dlg) { return dlg.findChild<TTagEdit*>("txtTag"); }
QListWidget* TagList(TfrmDLGEditTags& dlg) { return dlg.findChild<QListWidget*>("lbTags"); }
// The name has to match the control's object name and the type its class, or findChild gives null.
QToolButton* Tool(TfrmDLGEditTags& dlg, const char* name) {
  return dlg.findChild<QToolButton*>(name);
}

void Select(TfrmDLGEditTags& dlg, std::initializer_list<int> rows) {
  // Replaces any earlier selection. The rows must exist, since item() returns null past the end.
  TagList(dlg)->clearSelection();
  for (int row : rows) TagList(dlg)->item(row)->setSelected(true);
}

// Runs `command` while the "Are you sure?" box is answered by `answer`.
void Answered(std::function<void(TfrmAsk*)> answer, std::function<void()> command) {
  QString question;
  testsupport::ModalAnswer armed([&](QWidget* w) {
    auto* box = qobject_cast<TfrmAsk*>(w);
    if (!box) { ADD_FAILURE() << "no question box"; return; }
    // Read before answering, because the answer closes the box.
    question = testsupport::child<QTextEdit>(box, "Memo1")->toPlainText();
    answer(box);
  });
  command();
  EXPECT_TRUE(armed.answered());
  EXPECT_EQ(question, "Are you sure?");
}

}  // namespace

TEST(DLGEditTags, AddKeepsTheTextAsTypedUpperCasedAndOnlyOnce) {
  const struct {
    const char* what;
    QStringList before;
    QString typed;
    QStringList after;
    QString boxAfter;
  } cases[] = {
      {"blanks kept", {"SEA"}, " sky ", {"SEA", " SKY "}, ""},
      {"already there ignoring case", {"SKY"}, "sky", {"SKY"}, "sky"},
      {"same text with blanks is another tag", {"SKY"}, " sky ", {"SKY", " SKY "}, ""},
      {"empty text added", {"SEA"}, "", {"SEA", ""}, ""},
      {"empty text only once", {"SEA", ""}, "", {"SEA", ""}, ""},
      {"a tag is a piece between commas", {"SEA"}, "red, sea,,blue ", {"SEA", "RED", "BLUE"}, ""},
      {"every piece held already", {"RED", "BLUE"}, "blue,red", {"RED", "BLUE"}, "blue,red"},
  };
  for (const auto& c : cases) {
    TfrmDLGEditTags dlg;
    dlg.SetTags(c.before);
    TagBox(dlg)->setText(c.typed);
    Tool(dlg, "btnAdd")->click();
    EXPECT_EQ(dlg.Tags(), c.after) << c.what;
    EXPECT_EQ(TagBox(dlg)->text(), c.boxAfter) << c.what;
  }
}

TEST(DLGEditTags, TheBoxShowsTypingInUpperCaseAndItsButtonAdds) {
  TfrmDLGEditTags dlg;
  dlg.show();
  // Real key presses are needed here: setText() puts text in the box without changing its case, as
  // the "sky" left over in the previous test shows.
  QTest::keyClicks(TagBox(dlg), "blue sky");
  EXPECT_EQ(TagBox(dlg)->text(), "BLUE SKY");
  TagBox(dlg)->Button()->trigger();
  EXPECT_EQ(dlg.Tags(), QStringList({"BLUE SKY"}));
  EXPECT_TRUE(TagBox(dlg)->text().isEmpty());
}

TEST(DLGEditTags, EditReplacesTheSelectedRowAndClickCopiesARowIntoTheBox) {
  TfrmDLGEditTags dlg;
  dlg.SetTags({"SEA", "SKY", "SUN"});
  dlg.show();
  // Item views take mouse events on their viewport, and the row's rectangle is in viewport
  // coordinates. The click also selects row 1, which the edit below then replaces.
  QTest::mouseClick(TagList(dlg)->viewport(), Qt::LeftButton, {},
                    TagList(dlg)->visualItemRect(TagList(dlg)->item(1)).center());
  EXPECT_EQ(TagBox(dlg)->text(), "SKY");

  // No test for duplicates or emptiness: the row takes the box's text upper-cased.
  TagBox(dlg)->setText("sea ");
  Tool(dlg, "btnEdit")->click();
  EXPECT_EQ(dlg.Tags(), QStringList({"SEA", "SEA ", "SUN"}));

  // This leaves row 1 as the current row, so the unchanged list shows that btnEdit goes by the
  // selection.
  TagList(dlg)->clearSelection();
  TagBox(dlg)->setText("moon");
  Tool(dlg, "btnEdit")->click();
  EXPECT_EQ(dlg.Tags(), QStringList({"SEA", "SEA ", "SUN"}));
}

TEST(DLGEditTags, DeleteAndClearAskFirstAndOnlyNoKeepsTheRows) {
  // Closing the question by its icon counts as Yes. Rows 0 and 2 are chosen because removing row 0
  // moves SUN up to row 1, so a deletion that went on using the old row numbers would miss it.
  const struct {
    const char* what;
    std::function<void(TfrmAsk*)> answer;
    QStringList afterDelete;  // rows 0 and 2 selected
    QStringList afterClear;
  } cases[] = {
      {"Yes", [](TfrmAsk* b) { testsupport::child<QPushButton>(b, "BitBtn1")->click(); }, {"SKY"}, {}},
      {"No", [](TfrmAsk* b) { testsupport::child<QPushButton>(b, "BitBtn2")->click(); }, {"SEA", "SKY", "SUN"}, {"SEA", "SKY", "SUN"}},
      {"close icon", [](TfrmAsk* b) { testsupport::closeByIcon(b); }, {"SKY"}, {}},
  };
  for (const auto& c : cases) {
    TfrmDLGEditTags dlg;
    dlg.SetTags({"SEA", "SKY", "SUN"});
    Select(dlg, {0, 2});
    Answered(c.answer, [&] { Tool(dlg, "btnDelete")->click(); });
    EXPECT_EQ(dlg.Tags(), c.afterDelete) << c.what;

    // Puts the rows back for the second command, which takes no notice of the selection.
    dlg.SetTags({"SEA", "SKY", "SUN"});
    Answered(c.answer, [&] { Tool(dlg, "btnClear")->click(); });
    EXPECT_EQ(dlg.Tags(), c.afterClear) << c.what;
  }

  TfrmDLGEditTags dlg;
  dlg.SetTags({"SEA", "SKY"});
  // The question comes even with nothing selected, as Answered insists on a box; Yes then removes
  // nothing.
  Answered([](TfrmAsk* b) { testsupport::child<QPushButton>(b, "BitBtn1")->click(); }, [&] { Tool(dlg, "btnDelete")->click(); });
  EXPECT_EQ(dlg.Tags(), QStringList({"SEA", "SKY"})) << "nothing selected";
}

TEST(DLGEditTags, ReturnsOneOnOkWithTheEditedRows) {
  // Cancel does not bring the old rows back: Tags() holds SKY after either button, so a caller
  // must look at the result of exec() before using the tags.
  const struct {
    const char* button;
    int result;
  } cases[] = {{"btnOK", QDialog::Accepted}, {"btnCancel", QDialog::Rejected}};
  for (const auto& c : cases) {
    TfrmDLGEditTags dlg;
    dlg.SetTags({"SEA"});
    testsupport::ModalAnswer answer([&](QWidget* w) {
      testsupport::setField(w, "txtTag", "sky");
      testsupport::clickButton(w, "btnAdd");
      testsupport::clickButton(w, c.button);
    });
    EXPECT_EQ(dlg.exec(), c.result) << c.button;
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(dlg.Tags(), QStringList({"SEA", "SKY"})) << c.button;
    EXPECT_EQ(dlg.windowTitle(), "Edit Tags");
  }
}
