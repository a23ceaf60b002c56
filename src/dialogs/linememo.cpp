/*
 * Limits what can be typed or pasted into a memo and hands Enter on instead of breaking the line.
 * Keys and pastes both ask Room() what still fits, while text set by the program does not pass
 * through these handlers and stays whole.
 */
#include "dialogs/linememo.h"

#include "dialogs/onelinefield.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <climits>

TLineMemo::TLineMemo(QWidget* parent) : TMemo(parent) {
  setTabChangesFocus(true);
  KeepOnOneLine(this);
}

int TLineMemo::Room() const {
  if (FMaxLength <= 0) return INT_MAX;
  const QTextCursor cursor = textCursor();
  // With a limit of 10 and 8 characters, 3 of them selected, 5 are kept and 5 fit. The result is
  // negative when the stored text exceeds the limit.
  const int kept = static_cast<int>(toPlainText().size()) - (cursor.selectionEnd() - cursor.selectionStart());
  return FMaxLength - kept;
}

void TLineMemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  const QString typed = event->text();
  // Backspace, Delete and the arrows yield no printable text, so they still work in a full memo.
  const bool typing = !typed.isEmpty() && typed.at(0).isPrint() &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (typing && Room() < typed.size()) {
    event->accept();  // full: the key is swallowed, as a text box with a limit does
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TLineMemo::insertFromMimeData(const QMimeData* source) {
  const int room = Room();
  // INT_MAX is Room()'s mark for "no limit".
  if (room == INT_MAX || !source->hasText()) {
    TMemo::insertFromMimeData(source);
    return;
  }
  if (room <= 0) return;
  insertPlainText(source->text().left(room));
}
