#pragma once
// The archive extraction dialog: which archive to unpack and into which folder. The creator may
// preset both boxes, shows it modally and reads them after OK (result 1).

#include <QDialog>

struct Variant;
class QLabel;
class QPushButton;
class TPathEdit;

class TfrmDLGExtract : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGExtract(const Variant& variant, QWidget* parent = nullptr);

  TPathEdit* feInput = nullptr;
  TPathEdit* deOutput = nullptr;

 private:
  QLabel* lblInput = nullptr;
  QLabel* lblOutput = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
