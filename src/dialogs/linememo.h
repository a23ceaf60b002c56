#pragma once
// A memo in which Enter makes no new line: the key goes on to the dialog, as in a text box, so
// it presses the default button. Pasted text keeps its lines.

#include <QPlainTextEdit>

class TLineMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;

  // Typing and pasting stop at `characters` (0: no limit). A longer text the memo is filled
  // with stays whole: a limit on input must not cut what is already stored.
  void SetMaxLength(int characters) { FMaxLength = characters; }
  int MaxLength() const { return FMaxLength; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many more characters fit, counting the selection an insertion would replace.
  int Room() const;

  int FMaxLength = 0;
};
