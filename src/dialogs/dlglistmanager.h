#pragma once
// The list manager: edits one of the suite-wide lists of plain values (featured values,
// keywords, publishers). Values compare ignoring case. ShowListManager fills it with a copy
// of the caller's list and, after OK, puts the edited rows back.

#include "dialogs/dlglisteditor.h"

class QFileDialog;

class TfrmDLGListManager : public TListEditorForm {
  Q_OBJECT
 public:
  explicit TfrmDLGListManager(QWidget* parent = nullptr);

 private:
  // Handlers of the dialog's own controls.
  void ToolButton1Click();    // add
  void ToolButton3Click();    // edit
  void ToolButton9Click();    // sort once
  void ToolButton13Click();   // load, replacing the rows
  void ToolButton14Click();   // merge
  void ToolButton17Click();   // save
  void btnGetFromDirsClick(); // names of a folder's sub-folders

  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton9 = nullptr;
  QToolButton* ToolButton13 = nullptr;
  QToolButton* ToolButton14 = nullptr;
  QToolButton* ToolButton17 = nullptr;
  QToolButton* btnGetFromDirs = nullptr;
  // Made when first needed.
  QFileDialog* dlgOpen = nullptr;
  QFileDialog* dlgSave = nullptr;
  QFileDialog* dlgDir = nullptr;

  // The lines of a text file the user picks, or none when the pick was cancelled.
  bool PickTextFile(QStringList& lines);
};

// Nothing happens without a list. Cancel leaves the list as it was.
void ShowListManager(const QString& title, QStringList* list);
