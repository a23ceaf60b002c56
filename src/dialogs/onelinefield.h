#pragma once
// A field whose value is stored on one line holds no line break: typed, pasted or dropped text
// that brings some gets a blank in place of each CR and LF at once, the way the collection file
// stores such a value anyway, so what the field shows is what will be kept. A line box holds a
// value of any length: cut to the box's usual limit, a long value would lose its end when written
// back.

class QLineEdit;
class QPlainTextEdit;

void KeepOnOneLine(QLineEdit* box);
void KeepOnOneLine(QPlainTextEdit* memo);
