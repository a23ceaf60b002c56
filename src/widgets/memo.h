#pragma once
// The memo every editable multi-line field uses. Qt 6.4's text control reads the first format of
// whatever it is given to insert without looking whether there is one, so pasting an empty
// clipboard (Ctrl+V after the program that copied has quit, or a middle click while nothing is
// selected anywhere) crashed the program and lost every unsaved change. An offer without any
// format holds nothing to insert and is passed over.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};
