#pragma once
// The tag list editor: edits a plain list of tags. The creator fills lbTags, shows it modally
// and, after OK (result 1), takes its rows.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;
class TTagEdit;

class TfrmDLGEditTags : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGEditTags(QWidget* parent = nullptr);

  void SetTags(const QStringList& tags);
  QStringList Tags() const;

 private:
  // Handlers of the dialog's own controls.
  void btnAddClick();
  void btnEditClick();
  void btnDeleteClick();
  void btnClearClick();
  void lbTagsClick();

  QLabel* lblTag = nullptr;
  TTagEdit* txtTag = nullptr;
  QToolBar* tbTags = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnEdit = nullptr;
  QToolButton* btnDelete = nullptr;
  QToolButton* btnClear = nullptr;
  QListWidget* lbTags = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
