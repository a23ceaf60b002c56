#pragma once
// The notes and licence memos of the property dialogs: their lines, the plain text files they
// are opened from and saved to, and the notes tool bar (new, open, save as, cut, copy, paste).

#include <QString>
#include <QStringList>

class QFileDialog;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class QWidget;

// The memo's lines; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines);
// Raise EInOutError when the file cannot be read or written.
void LoadMemo(QPlainTextEdit* memo, const QString& fileName);
void SaveMemo(const QPlainTextEdit* memo, const QString& fileName);

// The open dialog dlgOpen and the save dialog dlgSave of plain text files, owned by `owner`.
class TTextFileDialogs {
 public:
  explicit TTextFileDialogs(QWidget* owner);
  // The chosen file, or "" when the dialog was cancelled.
  QString Open();
  QString SaveAs();

  QFileDialog* dlgOpen = nullptr;
  QFileDialog* dlgSave = nullptr;
};

// The object names of a notes tool bar's six buttons, left to right.
struct TNotesButtonNames {
  const char* newNotes;
  const char* open;
  const char* saveAs;
  const char* cut;
  const char* copy;
  const char* paste;
};

struct TNotesToolBar {
  QToolBar* bar = nullptr;
  QToolButton* newNotes = nullptr;
  QToolButton* open = nullptr;
  QToolButton* saveAs = nullptr;
  QToolButton* cut = nullptr;
  QToolButton* copy = nullptr;
  QToolButton* paste = nullptr;
};

// Builds the tool bar for `memo`. New empties the memo only on Yes to `newQuestion`. After cut,
// copy and paste (and, with `focusAfterFiles`, after new, open and save as too) the memo takes
// the focus when it is on screen. File errors are shown under `errorTitle`.
TNotesToolBar AddNotesToolBar(QWidget* owner, const char* barName, const TNotesButtonNames& names,
                              QPlainTextEdit* memo, TTextFileDialogs* files,
                              const QString& newQuestion, bool focusAfterFiles,
                              const QString& errorTitle);
