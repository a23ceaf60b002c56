#pragma once
// The missing-or-wrong report window: one row per checked file, its outcome in the row's image
// index (0 missing, 1 size, 2 width, 3 height, 4 MD5 wrong, 5 all right). Its creator fills
// its rows and shows it; the window's own command is the comma-separated export.

#include <QDialog>

class QDialogButtonBox;
class QFileDialog;
class QToolBar;
class QToolButton;
class TEntryListView;
class TListItems;

class TfrmDLGMissWrong : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGMissWrong(QWidget* parent = nullptr);

  // The report's rows, filled by the creator before it shows the dialog.
  TListItems& Rows();

 private:
  // Writes every row to a file the user picks (replacing it), one line each ended by CR LF.
  // Does nothing without rows or when the pick is cancelled.
  void btnSaveAsCSVClick();

  TEntryListView* lvContents = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QToolButton* btnSaveAsCSV = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;
  QFileDialog* dlgCSV = nullptr;  // made when first needed
};
