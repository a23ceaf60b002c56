/*
 * Polls for modal windows with a 1 ms timer, which keeps firing inside the event loop a modal
 * window runs. Each new window goes to the next answer in the list; once the list is used up,
 * windows are reported, counted and closed. The functions at the end build or serve as answers,
 * and close the window if it is not of the kind they expect.
 */
#include "support/modal_answers.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

struct TModalAnswers::State {
  QTimer Timer;
  std::vector<TModalAnswer> Answers;
  size_t Next = 0;
  int Unexpected = 0;
  // The modal window already open at the start, which is not to be answered. QPointer turns null
  // when that window is destroyed, so a later one at the same address is not mistaken for it.
  QPointer<QWidget> Before;
};

TModalAnswers::TModalAnswers(std::vector<TModalAnswer> answers) : FState(std::make_unique<State>()) {
  State* s = FState.get();
  s->Answers = std::move(answers);
  s->Before = QApplication::activeModalWidget();
  s->Timer.setInterval(1);
  // The lambda may keep the raw pointer because the timer is part of State and is destroyed with
  // it.
  QObject::connect(&s->Timer, &QTimer::timeout, [s] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == s->Before || !modal->isVisible()) return;
    if (s->Next < s->Answers.size()) {
      // The index moves on first, so Answered also counts answers that found the wrong kind of
      // window.
      s->Answers[s->Next++](modal);
      return;
    }
    ++s->Unexpected;
    const auto* text = modal->findChild<QTextEdit*>();
    std::fprintf(stderr, "unexpected window \"%s\": %s\n", qPrintable(modal->windowTitle()),
                 text ? qPrintable(text->toPlainText()) : "");
    modal->close();
  });
  s->Timer.start();
}

// Defined here because unique_ptr needs the complete State to delete it.
TModalAnswers::~TModalAnswers() = default;

int TModalAnswers::Answered() const { return int(FState->Next); }

int TModalAnswers::Unexpected() const { return FState->Unexpected; }

namespace {

void Press(QWidget* box, const char* button) {
  if (auto* b = box->findChild<QPushButton*>(QLatin1String(button))) {
    b->click();
  } else {
    std::fprintf(stderr, "no button %s in \"%s\"\n", button, qPrintable(box->windowTitle()));
    box->close();
  }
}

}  // namespace

void PressYes(QWidget* box) { Press(box, "BitBtn1"); }

void PressNo(QWidget* box) { Press(box, "BitBtn2"); }

TModalAnswer TypeText(const QString& text) {
  // The text is captured by value, since the answer runs after TypeText has returned.
  return [text](QWidget* box) {
    auto* input = qobject_cast<QInputDialog*>(box);
    if (!input) {
      std::fprintf(stderr, "expected an input box, got \"%s\"\n", qPrintable(box->windowTitle()));
      box->close();
      return;
    }
    input->setTextValue(text);
    input->accept();
  };
}

TModalAnswer ChooseFolder(const QString& folder) {
  return [folder](QWidget* box) {
    auto* dialog = qobject_cast<QFileDialog*>(box);
    if (!dialog) {
      std::fprintf(stderr, "expected a folder dialog, got \"%s\"\n", qPrintable(box->windowTitle()));
      box->close();
      return;
    }
    dialog->setDirectory(folder);
    // A name left in the field could be taken as the choice instead of the folder set above.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
    // accept is protected in QFileDialog but public in QDialog; the virtual call still reaches the
    // override.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the choice as on OK
  };
}
