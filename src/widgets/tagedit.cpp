/*
 * A line edit that upper-cases what is typed and turns its arrow action and, when asked to, the
 * Enter key into signals for its owner.
 */
#include "widgets/tagedit.h"

#include "shared/textutils.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

TTagEdit::TTagEdit(QWidget* parent) : QLineEdit(parent) {
  FButton = addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
  FButton->setObjectName("btnTagEdit");
  connect(FButton, &QAction::triggered, this, &TTagEdit::ButtonClick);
  connect(this, &QLineEdit::textEdited, this, &TTagEdit::UpperCaseTyped);
}

QString TTagEdit::Tag() const { return TrimControl(text()); }

void TTagEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (FEnterAddsTag && enter && !Tag().isEmpty()) {
    event->accept();
    emit TagEntered();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Tags compare ignoring ASCII case only, so the box upper-cases exactly those letters.
void TTagEdit::UpperCaseTyped(const QString& text) {
  const QString upper = AsciiUpper(text);
  // setText does not emit textEdited, so the rewrite below cannot call this slot again.
  if (upper == text) return;
  // setText moves the cursor to the end; without restoring it, typing in the middle of a tag would
  // jump.
  const int cursor = cursorPosition();
  setText(upper);
  setCursorPosition(cursor);
}
