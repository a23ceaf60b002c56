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

  // The archive to unpack and the folder to unpack it into, as the boxes show them.
  void SetPaths(const QString& archive, const QString& output);
  QString Archive() const;
  QString Output() const;

 private:
  TPathEdit* feInput = nullptr;
  TPathEdit* deOutput = nullptr;
  QLabel* lblInput = nullptr;
  QLabel* lblOutput = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
