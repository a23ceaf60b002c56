#pragma once
// Answers real modal dialogs from tests: arm an answer, then run the code that opens the dialog.
// The answer runs inside the dialog's own modal loop, exactly as a person's clicks would.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// How often the helpers below look for a new modal window. Tests take the default; a benchmark
// passes kBenchPollMs, so that no timed run waits noticeably on a window.
constexpr int kTestPollMs = 10;
constexpr int kBenchPollMs = 1;

// The modal widget on top right now, or nullptr.
QWidget* activeModal();

// Calls `answer` once with the next modal widget that appears (one that was not already on
// top when this was called), as soon as that window is active so that keys reach its focused
// control. Gives up after `timeoutMs`; `answered()` tells whether it ran. For a dialog that
// opens another one, arm the second answer inside the first: answers armed side by side would
// all take the same dialog. When the answer fails the test and leaves the dialog open, the
// dialog is closed so that the code under test returns.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> answer, int timeoutMs = 10000,
                       int pollMs = kTestPollMs);
  ~ModalAnswer();
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;
  bool answered() const;

 private:
  struct State;
  State* state_;
};

using Answer = std::function<void(QWidget*)>;

// Answers the next dialogs in turn, each opened after the one before has closed (a file dialog,
// then a question about the chosen file): each answer arms the next before it runs. A step
// waits `timeoutsMs[i]` for its dialog (10 s when not given), so a step for a box that may
// rightly not come can wait briefly. `answered()` counts the answers that ran.
class AnswerChain {
 public:
  explicit AnswerChain(std::vector<Answer> answers, std::vector<int> timeoutsMs = {},
                       int pollMs = kTestPollMs);
  int answered() const { return answered_; }

 private:
  void arm(size_t i);
  std::vector<Answer> answers_;
  std::vector<int> timeouts_;
  int pollMs_;
  std::vector<std::unique_ptr<ModalAnswer>> armed_;
  int answered_ = 0;
};

// A person at the screen for as long as this lives: every modal window that comes to the top is
// answered, from its own event so that a window the answer opens is answered too; a window on
// top again after one over it closed is answered again. A window still on top well after its
// answer would wait for ever: it fails the test and is closed.
class AnswerEvery {
 public:
  explicit AnswerEvery(Answer answer, int pollMs = kTestPollMs);
  // The answers in turn, one a window; a window that comes when none is left is reported on
  // stderr and closed, never waited on, and counted by `unexpected()`.
  static AnswerEvery InTurn(std::vector<Answer> answers, int pollMs = kTestPollMs);
  ~AnswerEvery();
  AnswerEvery(const AnswerEvery&) = delete;
  AnswerEvery& operator=(const AnswerEvery&) = delete;

  // Takes the windows from now on.
  void setAnswer(Answer answer);
  int answered() const;
  int unexpected() const;

 private:
  AnswerEvery(Answer answer, int pollMs, std::shared_ptr<int> unexpected);
  struct State;
  State* state_;
};

// Finds the child of `dialog` with this object name; fails the test when there is none.
QWidget* child(QWidget* dialog, const QString& objectName);
// Fails the test: no child of this name, or it is of another class.
void NoSuchChild(const QString& objectName);
// The child of `dialog` with this object name as its own class (a control, an action, a timer);
// fails the test when there is none or it is of another class.
template <typename T>
T* child(QWidget* dialog, const QString& objectName) {
  if (dialog)
    for (QObject* named : dialog->findChildren<QObject*>(objectName))
      if (T* found = dynamic_cast<T*>(named)) return found;
  NoSuchChild(objectName);
  return nullptr;
}

// Sets a field by object name: line edits, text edits, combo boxes (text), check boxes,
// spin boxes. Fails the test for any other kind.
void setField(QWidget* dialog, const QString& objectName, const QVariant& value);

// Clicks the button with this object name, or failing that with this visible text
// ("&" markers ignored).
void clickButton(QWidget* dialog, const QString& nameOrText);

// Closes the dialog by its close icon, as the window manager would.
void closeByIcon(QWidget* dialog);

// Makes the row of the list widget with this object name current and clicks it (the list's
// itemClicked, as a person's click gives).
void clickRow(QWidget* dialog, const QString& listName, int row);

// Runs the tick of the timer with this object name now, as its timeout would.
void fireTimer(QWidget* dialog, const QString& timerName);

// Triggers the action, or clicks the button, with this object name also where the window has
// turned it off: its handler must then see for itself that it has nothing to do.
void triggerAnyway(QWidget* dialog, const QString& name);

// --- Answers for the boxes and dialogs every window opens ---

// Picks existing files (all in one folder) by typing their names, or a folder in a folder
// dialog, or types a new file name in a save dialog; then OK, which checks the choice as for
// a person. Keeps the dialog's title when asked to.
Answer Choose(const QStringList& files, QString* title = nullptr);
Answer Choose(const QString& file);
// Closes the window that came when no answer was left: reported on stderr, counted in `count`.
Answer Unexpected(int* count);
// Cancel of any dialog.
Answer Cancel();
// The question box's first button (Yes) and its second (No).
Answer Yes();
Answer No();
// The warning box (errors the command guard shows): keeps its message and closes it.
Answer Warning(QString* text);
// A one-line input box: `text` typed, then OK.
Answer TypeText(const QString& text);

}  // namespace testsupport
