#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace testsupport {

QWidget* activeModal() { return QApplication::activeModalWidget(); }

namespace {

// Activation can trail the showing; how long to wait for it before answering anyway.
constexpr int kActivationMs = 500;

// Closes a window whose answer failed the test and left it open: it would otherwise wait for a
// person and hang the test until it is killed, so the failure would never be reported.
void CloseAfterFailure(const QPointer<QWidget>& answering) {
  if (!::testing::Test::HasFailure() || !answering || !answering->isVisible()) return;
  if (auto* dialog = qobject_cast<QDialog*>(answering.data()))
    dialog->done(QDialog::Rejected);
  else
    answering->close();
}

}  // namespace

struct ModalAnswer::State {
  QTimer timer;
  QPointer<QWidget> before;
  std::function<void(QWidget*)> answer;
  int remainingTicks = 0;
  int inactiveTicks = 0;
  bool answered = false;
};

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer, int timeoutMs, int pollMs)
    : state_(new State) {
  state_->before = activeModal();
  state_->answer = std::move(answer);
  state_->remainingTicks = timeoutMs / pollMs;
  state_->timer.setInterval(pollMs);
  const int activationTicks = kActivationMs / pollMs;
  QObject::connect(&state_->timer, &QTimer::timeout, [s = state_, activationTicks] {
    QWidget* modal = activeModal();
    if (modal && modal != s->before && modal->isVisible()) {
      // Keys go to the focused control only once the window is active, and activation can
      // trail the showing by a few ticks; answer then, or shortly after at the latest.
      if (!modal->isActiveWindow() && ++s->inactiveTicks < activationTicks) return;
      s->timer.stop();
      s->answered = true;
      QPointer<QWidget> answering = modal;
      s->answer(modal);
      CloseAfterFailure(answering);
      return;
    }
    if (--s->remainingTicks <= 0) s->timer.stop();
  });
  state_->timer.start();
}

ModalAnswer::~ModalAnswer() { delete state_; }

bool ModalAnswer::answered() const { return state_->answered; }

AnswerChain::AnswerChain(std::vector<Answer> answers, std::vector<int> timeoutsMs, int pollMs)
    : answers_(std::move(answers)), timeouts_(std::move(timeoutsMs)), pollMs_(pollMs) {
  arm(0);
}

void AnswerChain::arm(size_t i) {
  if (i >= answers_.size()) return;
  const int timeout = i < timeouts_.size() ? timeouts_[i] : 10000;
  armed_.push_back(std::make_unique<ModalAnswer>(
      [this, i](QWidget* w) {
        ++answered_;
        arm(i + 1);
        answers_[i](w);
      },
      timeout, pollMs_));
}

namespace {
// An answered window still on top after this long waits for a person: closed as a failure.
constexpr int kStayedOpenMs = 3000;
// A person looks at a window only once it is active; how long to wait for that.
constexpr int kLookMs = 200;
}  // namespace

struct AnswerEvery::State {
  // A window hidden after its answer asks again when it comes back, also when no tick saw it
  // hidden (a window kept for the next use).
  struct HideWatch : QObject {
    QPointer<QWidget>* last = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Hide && watched == *last) *last = nullptr;
      return false;
    }
  };

  QTimer timer;
  Answer answer;
  std::shared_ptr<int> unexpected;
  QPointer<QWidget> last;
  int ticks = 0;
  int lookTicks = 0;
  int stayedOpenTicks = 0;
  bool answeredLast = false;
  int answered = 0;
  HideWatch hideWatch;

  State() { hideWatch.last = &last; }

  void Tick() {
    QWidget* modal = activeModal();
    if (!modal || !modal->isVisible()) {
      last = nullptr;  // a window shown again later is a new question
      return;
    }
    if (modal != last) {
      last = modal;
      modal->installEventFilter(&hideWatch);
      ticks = 0;
      answeredLast = false;
    }
    ++ticks;
    if (!modal->isActiveWindow() && ticks < lookTicks) return;
    if (ticks > stayedOpenTicks) {
      ADD_FAILURE() << "a window stayed open: " << modal->metaObject()->className() << " "
                    << modal->windowTitle().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject(); else modal->close();
      return;
    }
    if (answeredLast) return;
    answeredLast = true;
    ++answered;
    // Answered from its own event, not inside this tick: a window the answer opens (a question
    // inside a dialog's OK) is then answered by this timer too.
    QTimer::singleShot(0, &timer, [this, answering = QPointer<QWidget>(modal)] {
      if (!answering) return;
      answer(answering);
      CloseAfterFailure(answering);
    });
  }
};

AnswerEvery::AnswerEvery(Answer answer, int pollMs) : AnswerEvery(std::move(answer), pollMs, nullptr) {}

AnswerEvery::AnswerEvery(Answer answer, int pollMs, std::shared_ptr<int> unexpected)
    : state_(new State) {
  state_->answer = std::move(answer);
  state_->unexpected = unexpected ? std::move(unexpected) : std::make_shared<int>(0);
  state_->lookTicks = kLookMs / pollMs;
  state_->stayedOpenTicks = kStayedOpenMs / pollMs;
  state_->timer.setInterval(pollMs);
  QObject::connect(&state_->timer, &QTimer::timeout, [s = state_] { s->Tick(); });
  state_->timer.start();
}

AnswerEvery AnswerEvery::InTurn(std::vector<Answer> answers, int pollMs) {
  auto count = std::make_shared<int>(0);
  return AnswerEvery(
      [answers = std::move(answers), next = size_t(0), count](QWidget* w) mutable {
        if (next < answers.size())
          answers[next++](w);
        else
          Unexpected(count.get())(w);
      },
      pollMs, count);
}

AnswerEvery::~AnswerEvery() { delete state_; }

void AnswerEvery::setAnswer(Answer answer) { state_->answer = std::move(answer); }

int AnswerEvery::answered() const { return state_->answered; }

int AnswerEvery::unexpected() const { return *state_->unexpected; }

QWidget* child(QWidget* dialog, const QString& objectName) {
  QWidget* w = dialog ? dialog->findChild<QWidget*>(objectName) : nullptr;
  EXPECT_NE(w, nullptr) << "no control named " << objectName.toStdString();
  return w;
}

void NoSuchChild(const QString& objectName) {
  ADD_FAILURE() << "no child named " << objectName.toStdString() << " of the class asked for";
}

void setField(QWidget* dialog, const QString& objectName, const QVariant& value) {
  QWidget* w = child(dialog, objectName);
  if (!w) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(value.toString());
  else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(value.toString());
  else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(value.toString());
  else if (auto* c = qobject_cast<QComboBox*>(w)) {
    const int i = c->findText(value.toString());
    if (i >= 0) c->setCurrentIndex(i);
    else if (c->isEditable()) c->setEditText(value.toString());
    else ADD_FAILURE() << "combo box " << objectName.toStdString() << " has no item "
                       << value.toString().toStdString();
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(value.toBool());
  else if (auto* s = qobject_cast<QSpinBox*>(w)) s->setValue(value.toInt());
  else ADD_FAILURE() << "cannot set a field of kind " << w->metaObject()->className();
}

void clickButton(QWidget* dialog, const QString& nameOrText) {
  auto* named = dialog->findChild<QAbstractButton*>(nameOrText);
  if (named) { named->click(); return; }
  for (auto* b : dialog->findChildren<QAbstractButton*>()) {
    if (b->text().remove('&') == nameOrText) { b->click(); return; }
  }
  ADD_FAILURE() << "no button " << nameOrText.toStdString();
}

void closeByIcon(QWidget* dialog) {
  // The window manager's close reaches the native window, not the widget: go the same way, so
  // the dialog sees a spontaneous close exactly as from its title bar.
  if (QWindow* window = dialog->windowHandle()) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
  } else {
    dialog->close();
  }
}

void clickRow(QWidget* dialog, const QString& listName, int row) {
  auto* list = child<QListWidget>(dialog, listName);
  if (!list) return;
  QListWidgetItem* item = list->item(row);
  if (!item) {
    ADD_FAILURE() << listName.toStdString() << " has no row " << row;
    return;
  }
  list->setCurrentItem(item);
  emit list->itemClicked(item);
}

void fireTimer(QWidget* dialog, const QString& timerName) {
  if (auto* timer = child<QTimer>(dialog, timerName))
    EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection)) << timerName.toStdString();
}

void triggerAnyway(QWidget* dialog, const QString& name) {
  if (auto* button = dialog->findChild<QAbstractButton*>(name)) {
    button->setEnabled(true);
    button->click();
  } else if (auto* action = child<QAction>(dialog, name)) {
    action->setEnabled(true);
    action->trigger();
  }
}

Answer Choose(const QStringList& files, QString* title) {
  return [files, title](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << w->metaObject()->className();
    if (title) *title = dialog->windowTitle();
    QString typed;
    if (dialog->fileMode() == QFileDialog::Directory) {
      dialog->setDirectory(files.first());
    } else {
      dialog->setDirectory(QFileInfo(files.first()).path());
      QStringList names;
      for (const QString& f : files) names << QFileInfo(f).fileName();
      typed = names.size() == 1
                  ? names.first()
                  : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"');
    }
    setField(dialog, QStringLiteral("fileNameEdit"), typed);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the choice as on OK
  };
}

Answer Choose(const QString& file) { return Choose(QStringList{file}); }

Answer Unexpected(int* count) {
  return [count](QWidget* w) {
    ++*count;
    const auto* text = w->findChild<QTextEdit*>();
    const auto* plain = w->findChild<QPlainTextEdit*>();
    const QString shown = text ? text->toPlainText() : plain ? plain->toPlainText() : QString();
    std::fprintf(stderr, "unexpected window \"%s\": %s\n", qPrintable(w->windowTitle()), qPrintable(shown));
    w->close();
  };
}

Answer Cancel() {
  return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

Answer Yes() {
  return [](QWidget* w) { clickButton(w, QStringLiteral("BitBtn1")); };
}

Answer No() {
  return [](QWidget* w) { clickButton(w, QStringLiteral("BitBtn2")); };
}

Answer Warning(QString* text) {
  return [text](QWidget* w) {
    auto* edit = w->findChild<QPlainTextEdit*>(QStringLiteral("memWarning"));
    ASSERT_NE(edit, nullptr) << "expected the warning box, got " << w->metaObject()->className();
    if (text) *text = edit->toPlainText();
    qobject_cast<QDialog*>(w)->accept();
  };
}

Answer TypeText(const QString& text) {
  return [text](QWidget* w) {
    auto* input = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(input, nullptr) << "expected an input box, got " << w->metaObject()->className();
    input->setTextValue(text);
    input->accept();
  };
}

}  // namespace testsupport
