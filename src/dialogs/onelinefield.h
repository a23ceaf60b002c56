#pragma once
// A one-line text box holds no line break: pasted or dropped text that brings some gets a blank
// in place of each CR and LF, the way the collection file stores such a value anyway, so what
// the box shows is what will be kept.

class QLineEdit;

void KeepOnOneLine(QLineEdit* box);
