#pragma once
// Sets up to four fields of every selected entry at once. Each field has a check box, unticked
// until its value is edited (or the box is ticked by hand to write an empty value); the creator
// writes only the fields whose box is ticked, reading them after OK (result 1).

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Each field's value when its box is ticked; nothing for a field left alone.
struct TSetFieldsValues {
  std::optional<QString> Publisher;
  std::optional<QString> ColorKey;
  std::optional<QString> Featured;
  std::optional<QString> Keywords;
};

class TfrmDLGSetFields : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGSetFields(QWidget* parent = nullptr);

  TSetFieldsValues Values() const;

 private:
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
