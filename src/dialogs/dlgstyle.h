#pragma once
// The content style dialog: a background and a foreground colour for the selected entries. The
// creator sets both colours, shows it modally and reads them after OK (result 1).

#include <QDialog>

#include "shared/colors.h"

class QColorDialog;
class QLabel;
class QPushButton;
class TColorButton;

class TfrmDLGStyle : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGStyle(QWidget* parent = nullptr);

  // The colours as the collection stores them; a system colour given comes back as given unless
  // the user picks another.
  void SetColors(TColor foreground, TColor background);
  TColor ForegroundColor() const;
  TColor BackgroundColor() const;

 private:
  TColorButton* cbBGColor = nullptr;
  TColorButton* cbFGColor = nullptr;
  QLabel* lblBGColor = nullptr;
  QLabel* lblFGColor = nullptr;
  QColorDialog* dlgColor = nullptr;  // the one picker both buttons share
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
