#pragma once
// The section selector: the collection's sections in a list, OK and Cancel.

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;

namespace muravo {

class TfrmDLGSection : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGSection(QWidget* parent = nullptr);

  void SetSections(const QStringList& sections);
  // The section picked; empty when no row is selected.
  QString SelectedSection() const;

 private:
  QListWidget* lbSections = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;
};

}  // namespace muravo
