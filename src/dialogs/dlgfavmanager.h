#pragma once
// The favourites manager: edits the list of favourite collection files. Its creator fills it,
// shows it modally and, after OK (result 1), takes the rows back. Paths compare exactly.

#include <QDialog>
#include <QStringList>

class QFileDialog;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;
struct Variant;

class TfrmDLGFavManager : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGFavManager(const Variant& variant, QWidget* parent = nullptr);

  QStringList Favs() const;
  void SetFavs(const QStringList& favs);

 private:
  // Handlers of the dialog's own controls.
  void ToolButton1Click();  // add a collection file
  void ToolButton3Click();  // delete the selected rows
  void ToolButton5Click();  // tidy: drop rows whose file has gone

  QToolBar* tbFavs = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QListWidget* lbFavs = nullptr;
  QWidget* ButtonPanel1 = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QFileDialog* dlgOpen = nullptr;  // made when first needed
  QString FFilter;
};
