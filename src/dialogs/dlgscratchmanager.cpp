/*
 * Edits a working copy of a list of file paths and hands it back only on OK. Paths come in through
 * the file dialog of AddDialog or from a list file read by PickListFile, and reach the rows
 * through the base form's SetItems, which replaces, or AppendMissing, which merges. The handlers
 * change rows, not the files they name; only the export writes to disk. The file dialogs are made
 * on first use and kept for the life of the form.
 */
#include "dialogs/dlgscratchmanager.h"

#include "collection/entryrow.h"
#include "collection/variant.h"
#include "dialogs/listfiles.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"
#include "shared/listfile.h"
#include "widgets/dialogkeys.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

// The filters are copied into members because the file dialogs that use them are made later, on
// first need. With TRowMatch::Exact, "a.jpg" and "A.jpg" count as two entries.
TfrmDLGScratchManager::TfrmDLGScratchManager(const Variant& variant, QWidget* parent)
    : TListEditorForm("frmDLGScratchManager", QStringLiteral("Scratch Pad Manager"),
                      TRowMatch::Exact, parent),
      FAddFilter(variant.ScratchManagerAddFilter),
      FListFilter(variant.ScratchManagerListFilter),
      FListDefaultExt(variant.ScratchManagerListDefaultExt) {
  AddToolButtons({
      {ToolButton1, "ToolButton1", "list-add", QStyle::SP_FileDialogNewFolder,
       [this] { ToolButton1Click(); }},
      {ToolButton3, "ToolButton3", "document-edit", QStyle::SP_FileDialogDetailedView,
       [this] { ToolButton3Click(); }},
      {ToolButton5, "ToolButton5", "list-remove", QStyle::SP_DialogDiscardButton,
       [this] { ToolButton5Click(); }},
      {ToolButton7, "ToolButton7", "edit-clear", QStyle::SP_DialogResetButton,
       [this] { ToolButton7Click(); }},
      {ToolButton9, "ToolButton9", "view-sort-ascending", QStyle::SP_FileDialogListView,
       [this] { ToolButton9Click(); }},
      {ToolButton11, "ToolButton11", "go-up", QStyle::SP_ArrowUp,
       [this] { ToolButton11Click(); }},
      {ToolButton12, "ToolButton12", "go-down", QStyle::SP_ArrowDown,
       [this] { ToolButton12Click(); }},
      {btnLoad, "btnLoad", "document-open", QStyle::SP_DialogOpenButton,
       [this] { btnLoadClick(); }},
      {btnSave, "btnSave", "document-save", QStyle::SP_DialogSaveButton,
       [this] { btnSaveClick(); }},
      {btnImportIntoList, "btnImportIntoList", "document-import",
       QStyle::SP_FileDialogContentsView, [this] { btnImportIntoListClick(); }},
      {btnCheck, "btnCheck", "edit-find", QStyle::SP_BrowserReload,
       [this] { btnCheckClick(); }},
  });
  SetDialogKeys(this);
}

// Shared by adding and replacing. It rests in ExistingFiles mode, so a caller that changes the
// mode must put it back.
QFileDialog* TfrmDLGScratchManager::AddDialog() {
  if (!dlgAdd)
    dlgAdd = MakeFileDialog(this, "dlgAdd", QStringLiteral("Add existing file(s)"), FAddFilter,
                            QFileDialog::ExistingFiles);
  return dlgAdd;
}

void TfrmDLGScratchManager::ToolButton1Click() { AppendMissing(ChooseFiles(AddDialog())); }

// Replaces the path of the selected row through the shared add dialog, opened on the current file:
// for "/pics/a.jpg" it starts in "/pics" with "a.jpg" selected.
void TfrmDLGScratchManager::ToolButton3Click() {
  const int row = SelectedRow(lbList);
  if (row < 0) return;
  QFileDialog* dialog = AddDialog();
  const QFileInfo current(lbList->item(row)->text());
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setDirectory(current.absolutePath());
  dialog->selectFile(current.fileName());
  const QStringList files = ChooseFiles(dialog);
  // Restored before the result is looked at, so a cancelled pick cannot leave ToolButton1Click
  // limited to one file.
  dialog->setFileMode(QFileDialog::ExistingFiles);
  if (!files.isEmpty()) lbList->item(row)->setText(files.first());
}

// Only Yes turns the lasting sort on; any other answer turns it off.
void TfrmDLGScratchManager::ToolButton9Click() {
  SetSorted(Ask(QStringLiteral("Sort list?")) == TfrmAsk::AskYes);
}

// Serves both load and import. On cancel it returns false with paths untouched, so neither caller
// changes the rows.
bool TfrmDLGScratchManager::PickListFile(QStringList& paths) {
  if (!dlgImportQVList)
    dlgImportQVList = MakeFileDialog(this, "dlgImportQVList", QStringLiteral("Load existing list ..."),
                                     FListFilter, QFileDialog::ExistingFile);
  const QStringList files = ChooseFiles(dlgImportQVList);
  if (files.isEmpty()) return false;
  paths = FilePathLines(ReadListLines(files.first()));
  return true;
}

void TfrmDLGScratchManager::btnLoadClick() {
  QStringList paths;
  if (PickListFile(paths)) SetItems(paths);
}

// Writes the rows as they stand now, so the exported file remains even if the dialog is then
// cancelled.
void TfrmDLGScratchManager::btnSaveClick() {
  if (!dlgExportQVList)
    dlgExportQVList = MakeFileDialog(this, "dlgExportQVList", QStringLiteral("Export List to ..."),
                                     FListFilter, QFileDialog::AnyFile, FListDefaultExt);
  const QStringList files = ChooseFiles(dlgExportQVList);
  if (!files.isEmpty()) SaveListFile(files.first(), Items());
}

void TfrmDLGScratchManager::btnImportIntoListClick() {
  QStringList paths;
  if (PickListFile(paths)) AppendMissing(paths);
}

void TfrmDLGScratchManager::btnCheckClick() {
  if (Ask(QStringLiteral("Are you sure, this could delete entries?")) == TfrmAsk::AskNo) return;
  const int deleted =
      DeleteRowsWhere(lbList, [](const QString& path) { return !IsExistingFile(path); });
  ShowPlainMessage(this, deleted > 0
                             ? FormatThousands(deleted) + QStringLiteral(" item(s) deleted!")
                             : QStringLiteral("No items were removed!"));
}

// The dialog works on its own rows, so the caller's list is written in one step, and only after
// OK.
void ShowScratchManager(const Variant& variant, const QString& title, QStringList* list) {
  if (!list) return;
  TfrmDLGScratchManager dialog(variant);
  dialog.setWindowTitle(title);
  dialog.SetItems(*list);
  if (dialog.exec() == QDialog::Accepted) *list = dialog.Items();
}
