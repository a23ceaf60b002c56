#include "dialogs/onelinefield.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

namespace {

// A memo's document keeps a break as a block or line separator; its plain text calls both LF.
bool IsBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
         c == QChar::LineSeparator;
}

}  // namespace

void KeepOnOneLine(QLineEdit* box) {
  box->setMaxLength(std::numeric_limits<int>::max());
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

void KeepOnOneLine(QPlainTextEdit* memo) {
  QTextDocument* document = memo->document();
  // Only the characters a change brought in need a look; each break becomes one blank in
  // place, so the text keeps its length and the memo's cursor stays where it was.
  QObject::connect(document, &QTextDocument::contentsChange, memo,
                   [document](int position, int, int added) {
                     QTextCursor blank(document);
                     // The document ends in a separator of its own that is no part of the text.
                     const int end = qMin(position + added, document->characterCount() - 1);
                     for (int i = position; i < end; ++i) {
                       if (!IsBreak(document->characterAt(i))) continue;
                       blank.setPosition(i);
                       blank.setPosition(i + 1, QTextCursor::KeepAnchor);
                       blank.insertText(QStringLiteral(" "));
                     }
                   });
}
