/*
 * Tests the list manager, both through ShowListManager(), which edits a caller's list, and on the
 * dialog itself by clicking its tool buttons. Rows go in with SetItems() and are compared through
 * Items() after each command. Many commands open an input box, a question or a file dialog, so the
 * answers are queued in the order in which those appear. The file tests share a fixture that gives
 * each of them its own temporary folder and check loading, merging, saving and taking names from
 * folders.
 */
#include "dialogs/dlglistmanager.h"

#include "dialog_answers.h"
#include "widgets/titlefit.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QToolButton>

#include <sys/stat.h>

using namespace dlgtest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Replaces the selection with the given rows; an empty list just clears it. The first row also
// becomes the current one, and it is set with the Select flag because the default way of changing
// the current row could drop the other selected rows.
void Select(TfrmDLGListManager& dlg, std::initializer_list<int> rows) {
  testsupport::child<QListWidget>(&dlg, "lbList")->clearSelection();
  for (int row : rows) testsupport::child<QListWidget>(&dlg, "lbList")->item(row)->setSelected(true);
  if (rows.size() > 0) testsupport::child<QListWidget>(&dlg, "lbList")->setCurrentRow(*rows.begin(), QItemSelectionModel::Select);
}

}  // namespace

TEST(DLGListManager, ShowListManagerGivesBackTheEditedRowsOnlyOnOk) {
  const struct {
    const char* button;
    QStringList after;
  } cases[] = {
      {"btnOK", {"Sea", "Sky"}},
      {"btnCancel", {"Sea"}},
  };
  for (const auto& c : cases) {
    // "Sky" is added in both cases, so the button alone decides whether the caller's list changes.
    QStringList list = {"Sea"};
    QString title;
    // The click on ToolButton1 opens the input box, which takes the second answer; the closing
    // button is clicked only once that box is gone.
    testsupport::AnswerChain chain({
        [&](QWidget* w) {
          title = w->windowTitle();
          testsupport::clickButton(w, "ToolButton1");
          testsupport::clickButton(w, c.button);
        },
        Typed("Sky"),
    });
    ShowListManager("Keywords", &list);
    EXPECT_EQ(chain.answered(), 2) << c.button;
    EXPECT_EQ(title, "Keywords");
    EXPECT_EQ(list, c.after) << c.button;
  }

  // Armed to prove that nothing opens. If a dialog did come up, it would be rejected and the test
  // would fail instead of hanging.
  testsupport::ModalAnswer none([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, 300);
  ShowListManager("Keywords", nullptr);
  EXPECT_FALSE(none.answered()) << "no list, no dialog";
}

TEST(DLGListManager, AddAppendsANewValueAndRefusesOneHeldInAnyLetterCase) {
  // "sea" is refused because "Sea" is held, and the message quotes the text as typed. An empty or
  // cancelled input changes nothing and shows no message.
  const struct {
    const char* what;
    Answer input;
    QStringList after;
    QString message;  // empty: no message expected
  } cases[] = {
      {"new", Typed("Sky"), {"Sea", "Moon", "Sky"}, ""},
      {"held, other case", Typed("sea"), {"Sea", "Moon"}, "That entry [sea] already exists!"},
      {"empty answer", Typed(""), {"Sea", "Moon"}, ""},
      {"cancelled", Typed("Sky", nullptr, nullptr, false), {"Sea", "Moon"}, ""},
  };
  for (const auto& c : cases) {
    TfrmDLGListManager dlg;
    dlg.setWindowTitle("Featured");
    dlg.SetItems({"Sea", "Moon"});
    // The preset starts as "unset" so that the later check for an empty preset cannot pass on a
    // variable that was never written.
    QString prompt, preset = "unset", message, inputTitle;
    // Wraps the case's answer to read the title, label and preset first, because input(w) then
    // answers the box. The answer is captured as a copy of its own.
    std::vector<Answer> answers = {[&, input = c.input](QWidget* w) {
      auto* box = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(box, nullptr);
      inputTitle = box->windowTitle();
      prompt = box->labelText();
      preset = box->textValue();
      input(w);
    }};
    // A second answer is queued only where a second box is expected.
    if (!c.message.isEmpty()) answers.push_back(Message(&message));
    Answering(answers, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
    EXPECT_EQ(dlg.Items(), c.after) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(prompt, "Enter item:");
    EXPECT_EQ(preset, "");
    EXPECT_EQ(inputTitle, "Featured");
  }
}

// The featured manager's title is long: its boxes are as wide as that title, so the window
// manager does not cut it ("Featur... nager").
TEST(DLGListManager, ItsBoxesShowTheWholeTitle) {
  TfrmDLGListManager dlg;
  dlg.setWindowTitle("Featured, Subject, Actor(ess) Manager");
  dlg.SetItems({"Sea", "Sky"});
  Select(dlg, {1});
  int inputWidth = 0, messageWidth = 0, needed = 0;
  // Builds a handler that stores the box's width. The pointer is captured by value because the
  // parameter is gone once measure() returns, while the handler runs later.
  const auto measure = [&](int* width) {
    return [&, width](QWidget* w) {
      *width = w->width();
      // Written again by each box, so both comparisons below use the figure from the message box;
      // the two boxes carry the same title.
      needed = TitleWidth(w);
      EXPECT_EQ(w->windowTitle(), dlg.windowTitle());
    };
  };
  // Both inputs end in the duplicate message, so both boxes appear: adding "sea" meets the held
  // "Sea", and so does changing row 1, "Sky", to "SEA". The list therefore stays as it was.
  const struct {
    const char* button;
    const char* typed;
  } cases[] = {{"ToolButton1", "sea"}, {"ToolButton3", "SEA"}};
  for (const auto& c : cases) {
    inputWidth = messageWidth = needed = 0;
    Answering({[&](QWidget* w) {
                 measure(&inputWidth)(w);
                 Typed(c.typed)(w);
               },
               [&](QWidget* w) {
                 measure(&messageWidth)(w);
                 Message(nullptr)(w);
               }},
              [&] { testsupport::child<QToolButton>(&dlg, c.button)->click(); });
    EXPECT_GT(needed, 0) << c.button;
    EXPECT_GE(inputWidth, needed) << c.button << ": the input box cuts its title";
    EXPECT_GE(messageWidth, needed) << c.button << ": the duplicate message cuts its title";
  }
  EXPECT_EQ(dlg.Items(), QStringList({"Sea", "Sky"}));
}

TEST(DLGListManager, EditReplacesTheSelectedRowUnlessTheListHoldsTheNewText) {
  // Row 1, "Sky", is being edited. The search for duplicates ignores case and includes the edited
  // row itself, so "Sky" and "SKY" are refused just like "sun", which another row holds. An empty
  // input is dropped without a message.
  const struct {
    const char* what;
    QString typed;
    QStringList after;
    QString message;
  } cases[] = {
      {"changed", "Stars", {"Sea", "Stars", "Sun"}, ""},
      {"unchanged", "Sky", {"Sea", "Sky", "Sun"}, "This would create a duplicate entry!"},
      {"letter case only", "SKY", {"Sea", "Sky", "Sun"}, "This would create a duplicate entry!"},
      {"another row's text", "sun", {"Sea", "Sky", "Sun"}, "This would create a duplicate entry!"},
      {"empty", "", {"Sea", "Sky", "Sun"}, ""},
  };
  for (const auto& c : cases) {
    TfrmDLGListManager dlg;
    dlg.SetItems({"Sea", "Sky", "Sun"});
    Select(dlg, {1});
    QString prompt, preset, message;
    std::vector<Answer> answers = {Typed(c.typed, &prompt, &preset)};
    if (!c.message.isEmpty()) answers.push_back(Message(&message));
    Answering(answers, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton3")->click(); });
    EXPECT_EQ(dlg.Items(), c.after) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(prompt, "Edit item:");
    EXPECT_EQ(preset, "Sky");
  }

  TfrmDLGListManager dlg;
  dlg.SetItems({"Sea"});
  // The list has a row but none is selected, so the edit button must not open a box; if one came,
  // it would be rejected and the check below would fail.
  testsupport::ModalAnswer none([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, 300);
  testsupport::child<QToolButton>(&dlg, "ToolButton3")->click();
  EXPECT_FALSE(none.answered()) << "no row selected, no input box";
}

TEST(DLGListManager, DeleteAndClearAskWithTheCountAndActOnlyOnYes) {
  // Delete counts the selected rows (2 of 3), clear counts all rows (3). Closing the question by
  // its icon counts as No, unlike in the quick access manager.
  const struct {
    const char* answer;
    QStringList afterDelete;  // rows 0 and 2 selected
    QStringList afterClear;
  } cases[] = {
      {"Yes", {"Sky"}, {}},
      {"No", {"Sea", "Sky", "Sun"}, {"Sea", "Sky", "Sun"}},
      {"close", {"Sea", "Sky", "Sun"}, {"Sea", "Sky", "Sun"}},
  };
  for (const auto& c : cases) {
    TfrmDLGListManager dlg;
    dlg.SetItems({"Sea", "Sky", "Sun"});
    Select(dlg, {0, 2});
    QString question;
    Answering({Asked(c.answer, &question)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton5")->click(); });
    EXPECT_EQ(question, "Are you sure you want to delete these 2 items?");
    EXPECT_EQ(dlg.Items(), c.afterDelete) << c.answer;

    // The delete may have left only "Sky", so the rows are refilled to give the clear a known
    // count.
    dlg.SetItems({"Sea", "Sky", "Sun"});
    Answering({Asked(c.answer, &question)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton7")->click(); });
    EXPECT_EQ(question, "Are you sure you want to clear 3 items?");
    EXPECT_EQ(dlg.Items(), c.afterClear) << c.answer;
  }

  TfrmDLGListManager dlg;
  dlg.SetItems({"Sea", "Sky"});
  QString question;
  // SetItems() leaves no row selected. The question is asked even then, with a count of 0, and Yes
  // removes nothing.
  Answering({Asked("Yes", &question)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton5")->click(); });
  EXPECT_EQ(question, "Are you sure you want to delete these 0 items?");
  EXPECT_EQ(dlg.Items(), QStringList({"Sea", "Sky"}));
}

TEST(DLGListManager, SortIsOneOffAndMovesStopAtTheEnds) {
  TfrmDLGListManager dlg;
  dlg.SetItems({"sun", "Moon", "apple", "Sky"});
  QString question;
  Answering({Asked("No", &question)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton9")->click(); });
  EXPECT_EQ(question, "Sort List?");
  EXPECT_EQ(dlg.Items(), QStringList({"sun", "Moon", "apple", "Sky"}));

  // Ignoring case matters for this order: a plain comparison would put the capitals first, as
  // Moon, Sky, apple, sun.
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton9")->click(); });
  EXPECT_EQ(dlg.Items(), QStringList({"apple", "Moon", "Sky", "sun"})) << "ignoring case";
  Answering({Typed("Bee")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
  EXPECT_EQ(dlg.Items().last(), "Bee") << "a later row is appended, not sorted in";

  // From apple, Moon, Sky, sun, Bee: up leaves row 0 where it is, and down then swaps apple with
  // Moon. Apple is now in row 1 and has to stay selected, so that repeated clicks move the same
  // row on.
  Select(dlg, {0});
  testsupport::child<QToolButton>(&dlg, "ToolButton11")->click();
  EXPECT_EQ(dlg.Items().first(), "apple") << "the first row cannot go up";
  testsupport::child<QToolButton>(&dlg, "ToolButton12")->click();
  EXPECT_EQ(dlg.Items(), QStringList({"Moon", "apple", "Sky", "sun", "Bee"}));
  EXPECT_TRUE(testsupport::child<QListWidget>(&dlg, "lbList")->item(1)->isSelected()) << "the moved row stays selected";
  // Bee is last, so down does nothing; up swaps it with sun.
  Select(dlg, {4});
  testsupport::child<QToolButton>(&dlg, "ToolButton12")->click();
  EXPECT_EQ(dlg.Items().last(), "Bee") << "the last row cannot go down";
  testsupport::child<QToolButton>(&dlg, "ToolButton11")->click();
  EXPECT_EQ(dlg.Items(), QStringList({"Moon", "apple", "Sky", "Bee", "sun"}));
}

class DLGListManagerFiles : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a folder.
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  QTemporaryDir FDir;
};

TEST_F(DLGListManagerFiles, LoadReplacesAndMergeAddsWhatIsMissingAfterTheQuestion) {
  // LF and CR LF mixed, an empty line, a value held in another case.
  WriteBytes(Path("k.txt"), "Stars\r\nsea\n\r\nComet\r\nStars");
  // Load takes the lines as they stand, so "Stars" comes twice, and skips the empty line. Merge
  // keeps Sea and Moon, skips "sea" as held in another case, and adds Stars only once, followed by
  // Comet.
  const struct {
    const char* what;
    const char* button;
    const char* answer;
    QString question;
    QStringList after;
  } cases[] = {
      {"load", "ToolButton13", "Yes", "This will replace the current list, ok to continue?",
       {"Stars", "sea", "Comet", "Stars"}},
      {"load refused", "ToolButton13", "No", "This will replace the current list, ok to continue?",
       {"Sea", "Moon"}},
      {"merge", "ToolButton14", "Yes", "This will merge the file into the list, ok to continue?",
       {"Sea", "Moon", "Stars", "Comet"}},
      {"merge refused", "ToolButton14", "close",
       "This will merge the file into the list, ok to continue?", {"Sea", "Moon"}},
  };
  for (const auto& c : cases) {
    TfrmDLGListManager dlg;
    dlg.SetItems({"Sea", "Moon"});
    QString question;
    // The file is chosen first and the question comes after it, so a refusal still has to leave
    // the list alone.
    Answering({Choose(Path("k.txt")), Asked(c.answer, &question)},
              [&] { testsupport::clickButton(&dlg, c.button); });
    EXPECT_EQ(question, c.question) << c.what;
    EXPECT_EQ(dlg.Items(), c.after) << c.what;
  }
}

TEST_F(DLGListManagerFiles, SaveWritesOneRowALineEndedByCrLfAndAddsTheExtension) {
  TfrmDLGListManager dlg;
  dlg.SetItems({"Sea", "Blue Sky", "Ünïcode"});
  // Longer than the new content, so a save that did not cut the file short would leave old bytes
  // at its end.
  WriteBytes(Path("old.txt"), "old content that is longer than the new one\r\n");
  Answering({Choose(Path("saved"))}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton17")->click(); });
  EXPECT_EQ(ReadBytes(Path("saved.txt")), QByteArray("Sea\r\nBlue Sky\r\nÜnïcode\r\n"));
  // The target exists, so the file dialog asks about replacing it, which takes a second answer.
  Answering({Choose(Path("old.txt")), ReplaceFile()}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton17")->click(); });
  EXPECT_EQ(ReadBytes(Path("old.txt")), QByteArray("Sea\r\nBlue Sky\r\nÜnïcode\r\n"));
  EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgSave")->nameFilters(), QStringList({"Text Files (*.txt)"}));
}

TEST_F(DLGListManagerFiles, AFileThatIsNotRegularIsReportedWithoutHangingOrAsking) {
  // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
  // The dialog therefore has to look at the kind of file before it opens it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.txt")).constData(), 0600), 0);
  for (const char* button : {"ToolButton13", "ToolButton14"}) {
    TfrmDLGListManager dlg;
    dlg.setWindowTitle("Keywords");
    dlg.SetItems({"Sea"});
    QString warning, title;
    // The second box has to be the warning: the file is checked before the load or merge question
    // would be asked.
    Answering({Choose(Path("pipe.txt")),
               [&](QWidget* w) {
                 title = w->windowTitle();
                 Warning(&warning)(w);
               }},
              [&] { testsupport::clickButton(&dlg, button); });
    EXPECT_TRUE(warning.contains(Path("pipe.txt"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains("not a regular file")) << warning.toStdString();
    EXPECT_EQ(title, "Keywords");
    EXPECT_EQ(dlg.Items(), QStringList({"Sea"}));
  }
}

TEST_F(DLGListManagerFiles, FoldersGiveTheNamesOfTheirDirectSubFoldersOnceIgnoringCase) {
  // "Sky" is skipped because "sky" is held, "Deep" lies one level too far down and file.txt is no
  // folder. Of "Trees" and "trees" only one is taken, which leaves three rows: sky, Lake and one
  // of those two.
  for (const char* sub : {"pics/Trees", "pics/trees", "pics/Sky", "pics/ Lake ", "pics/Sky/Deep"})
    ASSERT_TRUE(QDir().mkpath(Path(sub)));
  WriteBytes(Path("pics/file.txt"), "x");
  TfrmDLGListManager dlg;
  dlg.SetItems({"sky"});
  Answering({Choose(Path("pics"))}, [&] { testsupport::child<QToolButton>(&dlg, "btnGetFromDirs")->click(); });
  const QStringList rows = dlg.Items();
  ASSERT_EQ(rows.size(), 3) << rows.join('|').toStdString();
  EXPECT_EQ(rows[0], "sky");
  EXPECT_TRUE(rows.contains("Lake")) << "names are trimmed";
  // True when exactly one of the two spellings is there; which one depends on the order in which
  // the folders are read.
  EXPECT_TRUE(rows.contains("Trees") != rows.contains("trees")) << rows.join('|').toStdString();
}
