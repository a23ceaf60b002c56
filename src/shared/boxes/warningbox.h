#pragma once
// The warning box behind ShowWarning: a title line in bold red above the message, a warning
// picture on the left and a single Close button.

#include <QDialog>
#include <QSize>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmDLGWarning : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGWarning(QWidget* parent = nullptr);

  // Sets the window caption and the title line together, and the message below them.
  void SetTitle(const QString& title);
  void SetMessage(const QString& msg);
  // Close becomes the default button and takes the focus.
  void FocusCloseButton();

  static constexpr QSize kDesigned{438, 169};

 protected:
  bool event(QEvent* event) override;
  // Taller than designed when the message needs it.
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* CloseButton() const;

  QDialogButtonBox* ButtonPanel1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* pnlImage = nullptr;
  QLabel* imgWarning = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel* stTitle = nullptr;
  QPlainTextEdit* memWarning = nullptr;
};
