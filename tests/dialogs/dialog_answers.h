#pragma once
// Answers for the boxes and file dialogs that the list managers and the report window open,
// for use with testsupport::AnswerChain. Each answer can keep the text its box showed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

#include "shared/boxes/askbox.h"
#include "support/files.h"
#include "support/modal.h"

namespace dlgtest {

using testsupport::Answer;

using testsupport::Cancel;
using testsupport::Choose;
using testsupport::Warning;

// The question box: Yes, No, or its close icon; keeps the question.
inline Answer Asked(const char* button, QString* question = nullptr) {
  return [button, question](QWidget* w) {
    auto* box = qobject_cast<TfrmAsk*>(w);
    ASSERT_NE(box, nullptr) << "expected the question box, got " << w->metaObject()->className();
    if (question) *question = testsupport::child<QTextEdit>(box, "Memo1")->toPlainText();
    const QString which = QString::fromLatin1(button);
    if (which == "Yes") testsupport::child<QPushButton>(box, "BitBtn1")->click();
    else if (which == "No") testsupport::child<QPushButton>(box, "BitBtn2")->click();
    else testsupport::closeByIcon(box);
  };
}

// The input box: types `text` and presses OK (or Cancel when `ok` is false); keeps its prompt
// and the text it was preset to.
inline Answer Typed(const QString& text, QString* prompt = nullptr, QString* preset = nullptr,
                    bool ok = true) {
  return [=](QWidget* w) {
    auto* box = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(box, nullptr) << "expected an input box, got " << w->metaObject()->className();
    if (prompt) *prompt = box->labelText();
    if (preset) *preset = box->textValue();
    box->setTextValue(text);
    if (ok) box->accept();
    else box->reject();
  };
}

// The plain message box: keeps its text and closes it.
inline Answer Message(QString* text) {
  return [text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "expected a message box, got " << w->metaObject()->className();
    if (text) *text = box->text();
    box->accept();
  };
}

// The save dialog's question whether to replace an existing file: Yes.
inline Answer ReplaceFile() {
  return [](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "expected a message box, got " << w->metaObject()->className();
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    box->button(QMessageBox::Yes)->click();
  };
}

// Runs `command` (a click that opens the boxes) while `answers` answer them in turn; fails
// unless every answer ran.
inline void Answering(std::vector<Answer> answers, const std::function<void()>& command) {
  const int expected = int(answers.size());
  testsupport::AnswerChain chain(std::move(answers));
  command();
  EXPECT_EQ(chain.answered(), expected) << "boxes answered";
}

}  // namespace dlgtest
