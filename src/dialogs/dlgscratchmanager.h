#pragma once
// The scratch pad manager: edits the scratch pad, a list of full file paths. Paths compare
// exactly, as file names do here. ShowScratchManager fills it with a copy of the caller's list
// and, after OK, puts the edited rows back. The file filters are the program's (Variant).

#include "dialogs/dlglisteditor.h"

class QFileDialog;
struct Variant;

class TfrmDLGScratchManager : public TListEditorForm {
  Q_OBJECT
 public:
  explicit TfrmDLGScratchManager(const Variant& variant, QWidget* parent = nullptr);

 private:
  // Handlers of the dialog's own controls.
  void ToolButton1Click();        // add files
  void ToolButton3Click();        // replace the selected row's file
  void ToolButton9Click();        // lasting sort on or off
  void btnLoadClick();            // load a list file, replacing the rows
  void btnSaveClick();            // export the rows as a list file
  void btnImportIntoListClick();  // merge a list file
  void btnCheckClick();           // drop rows whose file has gone

  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton9 = nullptr;
  QToolButton* btnLoad = nullptr;
  QToolButton* btnSave = nullptr;
  QToolButton* btnImportIntoList = nullptr;
  QToolButton* btnCheck = nullptr;
  // Made when first needed.
  QFileDialog* dlgAdd = nullptr;
  QFileDialog* dlgImportQVList = nullptr;
  QFileDialog* dlgExportQVList = nullptr;

  QFileDialog* AddDialog();
  // The paths of a list file the user picks, or none when the pick was cancelled.
  bool PickListFile(QStringList& paths);

  QString FAddFilter;
  QString FListFilter;
  QString FListDefaultExt;
};

// Nothing happens without a list. Cancel leaves the list as it was.
void ShowScratchManager(const Variant& variant, const QString& title, QStringList* list);
