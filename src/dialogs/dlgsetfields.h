#pragma once
// Sets up to four fields of every selected entry at once. Each field has a check box, unticked
// until its value is edited (or the box is ticked by hand to write an empty value); the creator
// writes only the fields whose box is ticked, reading them after OK (result 1).

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDLGSetFields : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGSetFields(QWidget* parent = nullptr);

  QCheckBox* chkPublisher = nullptr;
  QLineEdit* txtPublisher = nullptr;
  QCheckBox* chkColorKey = nullptr;
  QComboBox* cboColorKey = nullptr;
  QCheckBox* chkSubject = nullptr;
  QLineEdit* txtSubject = nullptr;
  QCheckBox* chkKeywords = nullptr;
  QLineEdit* txtKeywords = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
