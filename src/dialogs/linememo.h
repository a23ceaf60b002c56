#pragma once
// A memo in which Enter makes no new line: the key goes on to the dialog, as in a text box, so
// it presses the default button. Pasted text keeps its lines.

#include <QPlainTextEdit>

class TLineMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
