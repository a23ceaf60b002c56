#pragma once
// The slide-show interval dialog: a scroll bar of milliseconds (1 to 120 seconds) with the
// interval in whole seconds above it.

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;

class TfrmDLGTimer : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGTimer(QWidget* parent = nullptr);

  // Shows the dialog set to `interval` (held to the scroll bar's range); the chosen interval
  // on OK, `interval` itself on Cancel.
  static int Execute(int interval, QWidget* parent = nullptr);

 private:
  void sbTimerChange();

  QLabel* stTimer = nullptr;
  QScrollBar* sbTimer = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
