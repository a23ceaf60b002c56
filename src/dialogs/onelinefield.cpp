#include "dialogs/onelinefield.h"

#include <QLineEdit>

void KeepOnOneLine(QLineEdit* box) {
  // The box's own text, not the signal's: another handler of the same change (the tag box
  // upper-cases what is typed) may have set a newer text already.
  QObject::connect(box, &QLineEdit::textChanged, box, [box] {
    const QString text = box->text();
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return;
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int cursor = box->cursorPosition();  // one blank for each break: the length stays
    box->setText(flat);
    box->setCursorPosition(cursor);
  });
}
