#pragma once
// A memo for a value stored on one line: Enter makes no new line but goes on to the dialog, as
// in a text box, so it presses the default button; Tab moves to the next control instead of
// typing a TAB into the value; pasted line breaks become blanks at once.

#include "widgets/memo.h"

class TLineMemo : public TMemo {
  Q_OBJECT
 public:
  explicit TLineMemo(QWidget* parent = nullptr);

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
