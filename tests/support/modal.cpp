#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace testsupport {

QWidget* activeModal() { return QApplication::activeModalWidget(); }

namespace {
constexpr int kActivationTicks = 50;
}  // namespace

struct ModalAnswer::State {
  QTimer timer;
  QPointer<QWidget> before;
  std::function<void(QWidget*)> answer;
  int remainingTicks = 0;
  int inactiveTicks = 0;
  bool answered = false;
};

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer, int timeoutMs)
    : state_(new State) {
  state_->before = activeModal();
  state_->answer = std::move(answer);
  state_->remainingTicks = timeoutMs / 10;
  state_->timer.setInterval(10);
  QObject::connect(&state_->timer, &QTimer::timeout, [s = state_] {
    QWidget* modal = activeModal();
    if (modal && modal != s->before && modal->isVisible()) {
      // Keys go to the focused control only once the window is active, and activation can
      // trail the showing by a few ticks; answer then, or shortly after at the latest.
      if (!modal->isActiveWindow() && ++s->inactiveTicks < kActivationTicks) return;
      s->timer.stop();
      s->answered = true;
      QPointer<QWidget> answering = modal;
      s->answer(modal);
      // An answer cut short by a failed assertion would leave the dialog waiting for a person
      // and the test hanging until it is killed: close it, so the failure is reported.
      if (::testing::Test::HasFailure() && answering && answering->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(answering.data()))
          dialog->done(QDialog::Rejected);
        else
          answering->close();
      }
      return;
    }
    if (--s->remainingTicks <= 0) s->timer.stop();
  });
  state_->timer.start();
}

ModalAnswer::~ModalAnswer() { delete state_; }

bool ModalAnswer::answered() const { return state_->answered; }

AnswerChain::AnswerChain(std::vector<Answer> answers, std::vector<int> timeoutsMs)
    : answers_(std::move(answers)), timeouts_(std::move(timeoutsMs)) {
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
      timeout));
}

QWidget* child(QWidget* dialog, const QString& objectName) {
  QWidget* w = dialog ? dialog->findChild<QWidget*>(objectName) : nullptr;
  EXPECT_NE(w, nullptr) << "no control named " << objectName.toStdString();
  return w;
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

}  // namespace testsupport
