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

using Answer = std::function<void(QWidget*)>;

// Picks existing files (all in one folder) by typing their names, or a folder in a folder
// dialog, or types a new file name in a save dialog; then OK, which checks the choice as
// for a person.
inline Answer Choose(const QStringList& files, QString* title = nullptr) {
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
    testsupport::setField(dialog, QStringLiteral("fileNameEdit"), typed);
    static_cast<QDialog*>(dialog)->accept();
  };
}
inline Answer Choose(const QString& file) { return Choose(QStringList{file}); }

inline Answer Cancel() {
  return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

// The question box: Yes, No, or its close icon; keeps the question.
inline Answer Asked(const char* button, QString* question = nullptr) {
  return [button, question](QWidget* w) {
    auto* box = qobject_cast<TfrmAsk*>(w);
    ASSERT_NE(box, nullptr) << "expected the question box, got " << w->metaObject()->className();
    if (question) *question = box->Memo1->toPlainText();
    const QString which = QString::fromLatin1(button);
    if (which == "Yes") box->BitBtn1->click();
    else if (which == "No") box->BitBtn2->click();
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

// The warning box (errors the command guard shows): keeps its message and closes it.
inline Answer Warning(QString* text) {
  return [text](QWidget* w) {
    auto* edit = w->findChild<QPlainTextEdit*>(QStringLiteral("memWarning"));
    ASSERT_NE(edit, nullptr) << "expected the warning box, got " << w->metaObject()->className();
    if (text) *text = edit->toPlainText();
    qobject_cast<QDialog*>(w)->accept();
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
