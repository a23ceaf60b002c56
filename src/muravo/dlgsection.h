#pragma once
// The section selector: the collection's sections in a list, OK and Cancel.

#include <QDialog>

class QDialogButtonBox;
class QListWidget;

namespace muravo {

class TfrmDLGSection : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGSection(QWidget* parent = nullptr);
  QListWidget* lbSections = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;
};

}  // namespace muravo
