// The guard every handler and timer slot runs through.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/errors.h"
#include "support/modal.h"
#include "widgets/guard.h"

namespace {

TEST(Guard, AnEscapingErrorIsShownUnderTheTitleAndTheProgramGoesOn) {
  QAction act(nullptr);
  // The action starts disabled so that the later check shows binding itself enables it.
  act.setEnabled(false);
  BindGuarded(&act, "Hoardex :: Pictavo", [] { throw EInOutError("Cannot write file \"x\""); });
  EXPECT_TRUE(act.isEnabled());

  QString title, message;
  // The answer is set up before trigger() because the box opens during that call. Title and
  // message are copied out while the box is still open, since closing it comes next.
  testsupport::ModalAnswer answer([&](QWidget* box) {
    title = box->windowTitle();
    message = box->findChild<QPlainTextEdit*>("memWarning")->toPlainText();
    testsupport::closeByIcon(box);
  });
  act.trigger();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(title, "Hoardex :: Pictavo");
  EXPECT_EQ(message, "Cannot write file \"x\"");

  // A handler that returns normally gives true; one that throws gives false, as the next test
  // checks.
  EXPECT_TRUE(RunGuarded("T", [] {}));
}

TEST(Guard, AnythingElseAHandlerLetsEscapeIsShownInWordsNeverAsTheLibrarysBareText) {
  // A failed allocation gets its own wording, another standard exception gets its what() text
  // behind a prefix, and a thrown int carries no text to show.
  const struct {
    std::function<void()> handler;
    QString message;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw std::out_of_range("index"); }, "Internal error: index"},
      {[] { throw 42; }, "Unknown error"},
  };
  for (const auto& c : cases) {
    QString message;
    testsupport::ModalAnswer answer([&](QWidget* box) {
      message = box->findChild<QPlainTextEdit*>("memWarning")->toPlainText();
      testsupport::closeByIcon(box);
    });
    EXPECT_FALSE(RunGuarded("T", c.handler));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(message, c.message);
  }
}

TEST(Guard, ATimerTickDoesNotStackBoxesWhileTheLastOneIsOpen) {
  QTimer timer;
  timer.setInterval(5);
  int runs = 0;
  BindGuarded(&timer, "T", [&] {
    // Counting before the throw records each entry into the handler, even though none finishes.
    ++runs;
    throw EHoardexError("tick");
  });
  testsupport::ModalAnswer answer([&](QWidget* box) {
    // Let the timer fire many times while the box is open.
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    // The timer stops before the box closes, or a later tick could open a second box.
    timer.stop();
    testsupport::closeByIcon(box);
  });
  timer.start();
  QEventLoop loop;
  QTimer::singleShot(400, &loop, &QEventLoop::quit);
  loop.exec();
  timer.stop();
  EXPECT_TRUE(answer.answered());
  // At 5 ms a tick, about twenty fall due during the 100 ms wait, yet the handler ran once.
  EXPECT_EQ(runs, 1);
}

}  // namespace
