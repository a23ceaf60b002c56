#pragma once
// The tag text box: shows what is typed in upper case and carries a button inside its right
// edge.

#include <QLineEdit>

class QAction;
class QKeyEvent;

class TTagEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TTagEdit(QWidget* parent = nullptr);

  // The button inside the box.
  QAction* Button() const { return FButton; }
  // The typed tag: blanks and control characters around it are no part of a tag.
  QString Tag() const;
  // Where the box feeds a list, Enter with a tag typed adds it (TagEntered) instead of closing
  // the dialog and losing what was typed; with nothing typed Enter goes on to the dialog.
  void SetEnterAddsTag(bool on) { FEnterAddsTag = on; }

 signals:
  void ButtonClick();
  void TagEntered();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpperCaseTyped(const QString& text);

  QAction* FButton = nullptr;
  bool FEnterAddsTag = false;
};
