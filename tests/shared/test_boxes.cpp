/*
 * Drives the question and warning boxes through real modal loops and checks results, texts, focus,
 * sizes and lifetime. Ask, ShowWarning and exec do not return until their box ends, so each test
 * first arms a ModalAnswer whose callback reads the box and then ends it. What the callback sees
 * has to be copied into locals, because the box is freed by the time the call returns. Child
 * widgets are found by object name, so renaming one in a box breaks these tests.
 */
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/boxes/boxtext.h"
#include "shared/boxes/warningbox.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using testsupport::ModalAnswer;
using testsupport::child;

namespace {

// Runs Ask with `answer` acting on the real box, and checks the answer did run.
int AskAnswered(const QString& question, std::function<void(TfrmAsk*)> answer) {
  // A failed ASSERT in this lambda returns from the lambda only, not from the test, so the lines
  // after Ask still run once the box has ended.
  ModalAnswer armed([&](QWidget* w) {
    auto* box = qobject_cast<TfrmAsk*>(w);
    ASSERT_NE(box, nullptr) << "the modal on top is not the question box";
    answer(box);
  });
  // The answer has to be armed before this call, since Ask returns only when the box has been
  // ended.
  const int result = Ask(question);
  EXPECT_TRUE(armed.answered());
  return result;
}

void PressKey(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }

}  // namespace

// The same gestures on the plain question box and on one with a Cancel button (the save
// question): there Escape cancels instead of answering No. -1: the gesture does not apply.
TEST(Ask, ResultFollowsHowTheBoxIsAnsweredWithAndWithoutCancel) {
  // `plain` is what Ask returns for the gesture, `withCancel` what exec returns on a box that has
  // the extra button. Escape gives 7 on the first and 2 on the second, while the close icon gives
  // 2 on both.
  struct Case {
    const char* how;
    std::function<void(TfrmAsk*)> answer;
    int plain, withCancel;
  } cases[] = {
      {"Yes clicked", [](TfrmAsk* b) { QTest::mouseClick(child<QPushButton>(b, "BitBtn1"), Qt::LeftButton); }, 6, 6},
      {"No clicked", [](TfrmAsk* b) { QTest::mouseClick(child<QPushButton>(b, "BitBtn2"), Qt::LeftButton); }, 7, 7},
      {"Cancel clicked", [](TfrmAsk* b) { QTest::mouseClick(child<QPushButton>(b, "btnCancel"), Qt::LeftButton); }, -1, 2},
      {"Enter on the focused button", [](TfrmAsk*) {
         // The box itself is ignored here: the key goes to whatever holds the focus, so a result
         // of 6 also depends on Yes being focused when the box opens.
         PressKey(QApplication::focusWidget(), Qt::Key_Return); }, 6, 6},
      {"Enter in the question text", [](TfrmAsk* b) { PressKey(child<QTextEdit>(b, "Memo1"), Qt::Key_Return); }, 6, 6},
      {"Escape", [](TfrmAsk* b) { PressKey(child<QTextEdit>(b, "Memo1"), Qt::Key_Escape); }, 7, 2},
      {"Escape on the Yes button", [](TfrmAsk* b) { PressKey(child<QPushButton>(b, "BitBtn1"), Qt::Key_Escape); }, 7, 2},
      {"close icon", [](TfrmAsk* b) { testsupport::closeByIcon(b); }, 2, 2},
  };
  for (const auto& c : cases) {
    // Cancel clicked has -1 and skips this run, as the plain box has no btnCancel to look up.
    if (c.plain >= 0) EXPECT_EQ(AskAnswered("Delete it?", c.answer), c.plain) << c.how;
    // Ask takes only the question, so the Cancel variant is built by hand. A new box for each case
    // keeps one gesture's result from reaching the next.
    TfrmAsk box;
    box.SetQuestion("Save first?");
    box.AddCancelButton();
    ModalAnswer armed([&](QWidget* w) { c.answer(static_cast<TfrmAsk*>(w)); });
    EXPECT_EQ(box.exec(), c.withCancel) << c.how << " (with Cancel)";
    EXPECT_TRUE(armed.answered()) << c.how;
  }
}

// Each way the messages break a line starts one line; two breaks leave one blank line.
TEST(Boxes, EveryKindOfLineBreakStartsOneLine) {
  // A CR and an LF side by side make one break in either order, while two equal characters make
  // two. So "\n\r\n\r" is two pairs and leaves one blank line, as "\r\r" does. The last case keeps
  // a break at the end of the text.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a\r\nb", "a\nb"},         {"a\n\rb", "a\nb"},           {"a\nb", "a\nb"},
      {"a\rb", "a\nb"},            {"a\n\r\n\rb", "a\n\nb"},     {"a\r\n\r\nb", "a\n\nb"},
      {"a\n\nb", "a\n\nb"},        {"a\r\rb", "a\n\nb"},         {"a\n\r", "a\n"},
  };
  // The failure message shows the input as hex because the characters that differ are invisible:
  // "a\rb" prints as 610d62.
  for (const auto& c : cases) EXPECT_EQ(NormaliseLineBreaks(c.text), c.shown) << QString(c.text).toUtf8().toHex().toStdString();
}

TEST(Ask, ShowsTheQuestionCentredWithYesFocused) {
  QString shown;
  bool yesFocused = false;
  bool allCentred = true;
  int lines = 0;
  // The question mixes two kinds of break, CRLF and LF, which must come out as three lines and two
  // plain line feeds.
  AskAnswered("First line\r\nSecond line\nThird", [&](TfrmAsk* b) {
    shown = child<QTextEdit>(b, "Memo1")->toPlainText();
    yesFocused = QApplication::focusWidget() == child<QPushButton>(b, "BitBtn1");
    const QTextDocument* doc = child<QTextEdit>(b, "Memo1")->document();
    lines = doc->blockCount();
    // Alignment belongs to each text block, so centring the first line alone would not do.
    // `allCentred` starts true and would stay so for a document without blocks; the check for 3
    // lines rules that out.
    for (QTextBlock blk = doc->begin(); blk.isValid(); blk = blk.next())
      allCentred = allCentred && blk.blockFormat().alignment() == Qt::AlignHCenter;
    EXPECT_EQ(b->windowTitle(), "Question");
    EXPECT_EQ(b->size(), QSize(457, 122));
    EXPECT_TRUE(child<QTextEdit>(b, "Memo1")->isReadOnly());
    EXPECT_TRUE(child<QPushButton>(b, "BitBtn1")->isDefault());
    child<QPushButton>(b, "BitBtn2")->click();
  });
  EXPECT_EQ(shown, "First line\nSecond line\nThird");
  EXPECT_EQ(lines, 3);
  EXPECT_TRUE(allCentred);
  EXPECT_TRUE(yesFocused);
}

TEST(Ask, EachCallHasItsOwnBoxFreedBeforeReturning) {
  // A QPointer turns null when its object is destroyed, so it can be tested after Ask returns,
  // where a plain pointer would dangle.
  QPointer<QWidget> first;
  AskAnswered("one?", [&](TfrmAsk* b) { first = b; child<QPushButton>(b, "BitBtn1")->click(); });
  EXPECT_TRUE(first.isNull());
  QString second;
  AskAnswered("two?", [&](TfrmAsk* b) { second = child<QTextEdit>(b, "Memo1")->toPlainText(); child<QPushButton>(b, "BitBtn1")->click(); });
  EXPECT_EQ(second, "two?");
}

namespace {

// Copies of what the warning box showed, which outlive the box and can be compared after
// ShowWarning has returned.
struct WarningSeen {
  QString caption, title, memo;
  int memoLines = 0;
  bool closeFocused = false;
  bool onTop = false;
  bool freed = false;
};

// Shows a warning, records its state and only then lets `close` end it. The order matters, because
// `close` may finish the box and nothing should be read from it afterwards.
WarningSeen ShowAndRead(const QString& title, const QString& msg,
                        std::function<void(TfrmDLGWarning*)> close) {
  WarningSeen seen;
  QPointer<QWidget> box;
  ModalAnswer armed([&](QWidget* w) {
    auto* b = qobject_cast<TfrmDLGWarning*>(w);
    ASSERT_NE(b, nullptr) << "the modal on top is not the warning box";
    box = b;
    seen.caption = b->windowTitle();
    seen.title = child<QLabel>(b, "stTitle")->text();
    seen.memo = child<QPlainTextEdit>(b, "memWarning")->toPlainText();
    seen.memoLines = child<QPlainTextEdit>(b, "memWarning")->document()->blockCount();
    seen.closeFocused = QApplication::focusWidget() == child<QPushButton>(b, "CloseButton");
    seen.onTop = b->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    close(b);
  });
  ShowWarning(title, msg);
  EXPECT_TRUE(armed.answered());
  // A pointer that was never set is null too, so `freed` proves something only together with the
  // answered() check above.
  seen.freed = box.isNull();
  return seen;
}

}  // namespace

TEST(ShowWarning, ShowsTitleAndMessageLinesUntilClosed) {
  const auto seen = ShowAndRead("Hoardex :: Pictavo", "Cannot open\r\nthe file\nnamed x",
                                [](TfrmDLGWarning* b) { child<QPushButton>(b, "CloseButton")->click(); });
  EXPECT_EQ(seen.caption, "Hoardex :: Pictavo");
  EXPECT_EQ(seen.title, "Hoardex :: Pictavo");
  EXPECT_EQ(seen.memo, "Cannot open\nthe file\nnamed x");
  EXPECT_EQ(seen.memoLines, 3);
  EXPECT_TRUE(seen.closeFocused);
  EXPECT_TRUE(seen.onTop);
  EXPECT_TRUE(seen.freed);
}

// An empty title must stay empty in both the caption and the label, with no default text put in
// its place. Ending by the icon also covers freeing the box without its button.
TEST(ShowWarning, EmptyTitleLeavesCaptionAndTitleEmpty) {
  const auto seen = ShowAndRead("", "Something", [](TfrmDLGWarning* b) {
    testsupport::closeByIcon(b);
  });
  EXPECT_EQ(seen.caption, "");
  EXPECT_EQ(seen.title, "");
  EXPECT_EQ(seen.memo, "Something");
  EXPECT_TRUE(seen.freed);
}

TEST(ShowWarning, ClosesOnEscapeAndEnter) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    const auto seen = ShowAndRead("T", "M", [key](TfrmDLGWarning* b) {
      // The key goes to the focused widget as a real keystroke would; the box is the fallback so
      // that keyClick has a widget to send to.
      PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : b, key);
    });
    EXPECT_TRUE(seen.freed) << key;
  }
}

// The box grows with its message only as far as the screen: past that the memo scrolls.
TEST(ShowWarning, LongMessageScrollsInTheMemo) {
  QString msg;
  // 400 lines are meant to be far more than a screen can show, which forces the memo to scroll.
  for (int i = 0; i < 400; ++i) msg += QString("line %1\n").arg(i);
  bool scrollable = false;
  ModalAnswer armed([&](QWidget* w) {
    auto* b = qobject_cast<TfrmDLGWarning*>(w);
    ASSERT_NE(b, nullptr) << "the modal on top is not the warning box";
    // A scroll bar maximum above 0 means that some of the text lies outside the visible part.
    scrollable = child<QPlainTextEdit>(b, "memWarning")->verticalScrollBar()->maximum() > 0;
    // The frame counts as well as the contents, and the available area leaves out space reserved
    // by panels.
    EXPECT_LE(b->frameGeometry().height(), b->screen()->availableGeometry().height());
    child<QPushButton>(b, "CloseButton")->click();
  });
  ShowWarning("T", msg);
  EXPECT_TRUE(armed.answered());
  EXPECT_TRUE(scrollable);
}

TEST(WarningBox, LooksAsDesigned) {
  TfrmDLGWarning box;
  EXPECT_EQ(box.size(), QSize(438, 169));
  // Equal limits keep the user from resizing the box. Code that makes it taller for a long message
  // has to move these limits too, or the resize is clipped.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_TRUE(child<QLabel>(&box, "stTitle")->font().bold());
  EXPECT_EQ(child<QLabel>(&box, "stTitle")->font().pixelSize(), 21);
  EXPECT_EQ(child<QLabel>(&box, "stTitle")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(child<QPlainTextEdit>(&box, "memWarning")->isReadOnly());
  EXPECT_FALSE(child<QLabel>(&box, "imgWarning")->pixmap().isNull());
  EXPECT_EQ(child<QWidget>(&box, "pnlImage")->maximumWidth(), 128);
  EXPECT_EQ(child<QDialogButtonBox>(&box, "ButtonPanel1")->buttons().size(), 1);
}

namespace {

// How a person ends a box: Enter, Escape, or the window's close icon.
enum class TEnd { Enter, Escape, CloseIcon };

// Focus may be nowhere or in another window after a second modal has gone, so a focused widget is
// used only if it lies inside this box. Otherwise the key goes to the box itself.
void EndBox(QWidget* box, TEnd how) {
  if (how == TEnd::CloseIcon) return testsupport::closeByIcon(box);
  QWidget* target = QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget())
                        ? QApplication::focusWidget()
                        : box;
  PressKey(target, how == TEnd::Enter ? Qt::Key_Return : Qt::Key_Escape);
}

}  // namespace

// A modal window that comes up while a box is open (a timer's question, an error box) takes all
// input, the box's included. The box must neither hide it (the warning box is kept on top) nor
// stay deaf once it has gone: every box still ends with Enter, Escape and its close icon.
TEST(Boxes, EveryBoxEndsWithEnterEscapeAndItsCloseIconAlsoAfterAnotherModalCameAndWent) {
  // ShowWarning is wrapped to return 0 so that both boxes fit one signature; that 0 is not
  // checked, and `askResult` is compared for the question only.
  const struct {
    const char* name;
    std::function<int()> show;
    bool keptOnTop;
  } boxes[] = {
      {"warning", [] { ShowWarning("T", "No missing files to generate a report with!"); return 0; }, true},
      {"question", [] { return Ask("Sure?"); }, false},
  };
  const struct {
    TEnd how;
    int askResult;
  } ends[] = {{TEnd::Enter, 6}, {TEnd::Escape, 7}, {TEnd::CloseIcon, 2}};
  // Two boxes, three ways to end and with or without an interruption make 12 runs.
  for (const auto& box : boxes) {
    for (const auto& end : ends) {
      for (bool interrupted : {false, true}) {
        SCOPED_TRACE(std::string(box.name) + " end " + std::to_string(int(end.how)) +
                     (interrupted ? " after another modal" : ""));
        bool otherAnswered = false;
        // Starts true, the failing value, so that a second callback that never runs cannot pass
        // for a lowered box.
        bool onTopWhileBlocked = true;
        bool onTopAgain = false;
        QPointer<QWidget> shown;
        ModalAnswer armed([&](QWidget* w) {
          shown = w;
          if (interrupted) {
            // The second modal opens inside the first one's callback, so its loop is nested in the
            // box's own. exec returns after reject, and only then is the first box ended.
            QDialog other;
            ModalAnswer second([&](QWidget* o) {
              otherAnswered = true;
              // The flag is read from the window handle, the window actually on screen, while the
              // other modal still holds the input.
              onTopWhileBlocked = w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
              qobject_cast<QDialog*>(o)->reject();
            });
            other.exec();
            onTopAgain = w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
          }
          EndBox(w, end.how);
        });
        const int result = box.show();
        EXPECT_TRUE(armed.answered());
        EXPECT_TRUE(shown.isNull()) << "the box ended and was freed";
        if (std::string(box.name) == "question") EXPECT_EQ(result, end.askResult);
        if (interrupted) {
          EXPECT_TRUE(otherAnswered);
          EXPECT_FALSE(onTopWhileBlocked) << "the box hid the window that held the input";
          // The warning box must have its flag back by the time the other modal's exec has
          // returned; the question box must not have gained one.
          EXPECT_EQ(onTopAgain, box.keptOnTop);
        }
      }
    }
  }
}

// A box keeps its designed size for a short text and grows to show a longer one whole.
TEST(Boxes, GrowToShowTheWholeText) {
  const QString archiveQuestion =
      "Include movies in archive file?\n\rIf not it will just creates a sharable collection file "
      "for distribution, minus the image content.";
  QString lines;
  for (int i = 1; i <= 8; ++i) lines += QString("Line %1 of a longer message\r\n").arg(i);
  // How tall the archive question comes out depends on the fonts: it only has to show whole.
  enum Size { Designed, Either, Taller };
  const struct {
    const char* what;
    QString text;
    Size size;
  } cases[] = {{"short", "Delete it?", Designed}, {"archive question", archiveQuestion, Either},
               {"eight lines", lines, Taller}};
  for (const auto& c : cases) {
    QSize askSize, warningSize;
    // -1 is no valid scroll maximum, so a callback that never ran fails the checks for 0 below.
    int askHidden = -1, warningHidden = -1;
    AskAnswered(c.text, [&](TfrmAsk* b) {
      askSize = b->size();
      // A maximum of 0 means there is nothing to scroll to: the whole question is visible.
      askHidden = child<QTextEdit>(b, "Memo1")->verticalScrollBar()->maximum();
      child<QPushButton>(b, "BitBtn1")->click();
    });
    ModalAnswer armed([&](QWidget* w) {
      auto* b = qobject_cast<TfrmDLGWarning*>(w);
      ASSERT_NE(b, nullptr);
      warningSize = b->size();
      warningHidden = child<QPlainTextEdit>(b, "memWarning")->verticalScrollBar()->maximum();
      child<QPushButton>(b, "CloseButton")->click();
    });
    ShowWarning("Hoardex :: Filmavo", c.text);
    // Fatal here, as the warning's size and scroll values below are set only in the callback.
    ASSERT_TRUE(armed.answered());
    EXPECT_EQ(askHidden, 0) << c.what << ": part of the question is scrolled away";
    EXPECT_EQ(warningHidden, 0) << c.what << ": part of the message is scrolled away";
    // Widths stay at 457 and 438 for every text; only the height may grow.
    EXPECT_EQ(askSize.width(), 457) << c.what;
    EXPECT_EQ(warningSize.width(), 438) << c.what;
    if (c.size == Designed) {
      EXPECT_EQ(askSize.height(), 122) << c.what;
      EXPECT_EQ(warningSize.height(), 169) << c.what;
    } else if (c.size == Taller) {
      EXPECT_GT(askSize.height(), 122) << c.what;
      EXPECT_GT(warningSize.height(), 169) << c.what;
    }
  }
}
