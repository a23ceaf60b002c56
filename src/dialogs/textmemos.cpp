/*
 * Moves text between a memo and list files, and builds the tool bar whose buttons do so. A click
 * on Open or Save As runs a dialog from TTextFileDialogs and passes the chosen name to LoadMemo or
 * SaveMemo; an empty name means no choice, and then nothing is read or written. MemoLines and
 * SetMemoLines convert between the memo's text and lines. The click handlers hold plain pointers,
 * so the memo and the TTextFileDialogs must live as long as the buttons can be clicked.
 */
#include "dialogs/textmemos.h"

#include "platform/errors.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "widgets/guard.h"
#include "shared/listfile.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <functional>

QStringList MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  // Splitting an empty text would give one empty line, so an empty memo would not come out as an
  // empty list. A final line break does count: "a" and a break give "a" and "".
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines) {
  // setPlainText() also resets the undo history, so the former text cannot be brought back with
  // undo.
  memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void LoadMemo(QPlainTextEdit* memo, const QString& fileName) {
  QStringList lines;
  const TListFileRead read = ReadListFile(fileName, lines);
  // Thrown before the memo is touched, so a failed read leaves its text as it was.
  if (!read.Ok()) throw EInOutError(read.Message);
  SetMemoLines(memo, lines);
}

void SaveMemo(const QPlainTextEdit* memo, const QString& fileName) {
  SaveListFile(fileName, MemoLines(memo));
}

namespace {

QFileDialog* MakeTextDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode) {
  // Qt's own dialog rather than the desktop's: it behaves alike everywhere and tests answer it.
  auto* dialog = new QFileDialog(owner);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilter(QStringLiteral("Plain Text Files (*.txt)"));
  dialog->setAcceptMode(mode);
  // Opening demands a file that exists; saving accepts a new name.
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // A typed "notes" is returned as "notes.txt".
  if (mode == QFileDialog::AcceptSave) dialog->setDefaultSuffix(QStringLiteral("txt"));
  return dialog;
}

QString Run(QFileDialog* dialog) {
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return QString();
  return dialog->selectedFiles().first();
}

}  // namespace

// Both dialogs are made once, belong to `owner` and are reused for each call.
TTextFileDialogs::TTextFileDialogs(QWidget* owner)
    : dlgOpen(MakeTextDialog(owner, "dlgOpen", QFileDialog::AcceptOpen)),
      dlgSave(MakeTextDialog(owner, "dlgSave", QFileDialog::AcceptSave)) {}

QString TTextFileDialogs::Open() { return Run(dlgOpen); }

QString TTextFileDialogs::SaveAs() { return Run(dlgSave); }

TNotesToolBar AddNotesToolBar(QWidget* owner, const char* barName, const TNotesButtonNames& names,
                              QPlainTextEdit* memo, TTextFileDialogs* files,
                              const QString& newQuestion, bool focusAfterFiles,
                              const QString& errorTitle) {
  TNotesToolBar tools;
  tools.bar = new QToolBar(owner);
  tools.bar->setObjectName(QString::fromLatin1(barName));
  auto focusMemo = [memo] {
    // A hidden memo is passed over, as it could not take the focus now.
    if (memo->isVisible()) memo->setFocus();
  };
  const struct {
    // A reference into `tools`, so the loop below fills the struct that is returned by assigning
    // to it.
    QToolButton*& button;
    const char* name;
    const char* hint;
    QStyle::StandardPixmap icon;
    // The file commands follow `focusAfterFiles`; cut, copy and paste always return to the memo so
    // that typing can go on.
    bool focus;
    std::function<void()> action;
  } buttons[] = {
      {tools.newNotes, names.newNotes, "New", QStyle::SP_FileIcon, focusAfterFiles,
       [memo, newQuestion] {
         // clear() drops the undo history as well, so the text goes only on a clear yes.
         if (Ask(newQuestion) == TfrmAsk::AskYes) memo->clear();
       }},
      {tools.open, names.open, "Open", QStyle::SP_DialogOpenButton, focusAfterFiles,
       [memo, files] {
         const QString file = files->Open();
         if (!file.isEmpty()) LoadMemo(memo, file);
       }},
      {tools.saveAs, names.saveAs, "Save As", QStyle::SP_DialogSaveButton, focusAfterFiles,
       [memo, files] {
         const QString file = files->SaveAs();
         if (!file.isEmpty()) SaveMemo(memo, file);
       }},
      {tools.cut, names.cut, "Cut", QStyle::SP_DialogDiscardButton, true, [memo] { memo->cut(); }},
      {tools.copy, names.copy, "Copy", QStyle::SP_FileDialogContentsView, true,
       [memo] { memo->copy(); }},
      {tools.paste, names.paste, "Paste", QStyle::SP_DialogApplyButton, true,
       [memo] { memo->paste(); }},
  };
  for (const auto& b : buttons) {
    b.button = new QToolButton(tools.bar);
    b.button->setObjectName(QString::fromLatin1(b.name));
    b.button->setToolTip(QObject::tr(b.hint));
    b.button->setIcon(owner->style()->standardIcon(b.icon));
    tools.bar->addWidget(b.button);
    QObject::connect(b.button, &QToolButton::clicked, owner,
                     [action = b.action, focus = b.focus, focusMemo, errorTitle] {
                       RunGuarded(errorTitle, action);
                       // Comes after the action so that the focus moves once any question or file
                       // dialog has closed.
                       if (focus) focusMemo();
                     });
  }
  return tools;
}
