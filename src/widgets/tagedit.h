#pragma once
// The tag text box: shows what is typed in upper case and carries a button inside its right
// edge.

#include <QLineEdit>

class QAction;

class TTagEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TTagEdit(QWidget* parent = nullptr);

  // The button inside the box.
  QAction* Button() const { return FButton; }
  // The typed tag: blanks and control characters around it are no part of a tag.
  QString Tag() const;

 signals:
  void ButtonClick();

 private:
  void UpperCaseTyped(const QString& text);

  QAction* FButton = nullptr;
};
