#pragma once
// The content style dialog: a background and a foreground colour for the selected entries. The
// creator sets cbFGColor and cbBGColor, shows it modally and reads them after OK (result 1).

#include <QDialog>

class QColorDialog;
class QLabel;
class QPushButton;
class TColorButton;

class TfrmDLGStyle : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGStyle(QWidget* parent = nullptr);

  TColorButton* cbBGColor = nullptr;
  TColorButton* cbFGColor = nullptr;

 private:
  QLabel* lblBGColor = nullptr;
  QLabel* lblFGColor = nullptr;
  QColorDialog* dlgColor = nullptr;  // the one picker both buttons share
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
