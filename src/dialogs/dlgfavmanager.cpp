/*
 * Edits a list of file paths whose rows are the only copy: SetFavs fills them, three tool buttons
 * add, delete or tidy them, and Favs reads them back. BuildListForm supplies the list, the tool
 * bar and the OK and Cancel buttons, so it has to run before the tool buttons are added to that
 * bar.
 */
#include "dialogs/dlgfavmanager.h"

#include "collection/entryrow.h"
#include "collection/variant.h"
#include "dialogs/listfiles.h"
#include "dialogs/listrows.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "widgets/dialogkeys.h"

#include <QFileDialog>
#include <QListWidget>
#include <QStyle>

// The filter is copied into FFilter because the open dialog that needs it is made later, on the
// first click of ToolButton1.
TfrmDLGFavManager::TfrmDLGFavManager(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      FFilter(variant.FavManagerFilter) {
  setObjectName("frmDLGFavManager");
  setWindowTitle(QStringLiteral("Quick Access Manager"));
  const TListFormParts parts = BuildListForm(this, "tbFavs", "lbFavs", QSize(561, 443));
  tbFavs = parts.toolBar;
  lbFavs = parts.list;
  ButtonPanel1 = parts.buttonPanel;
  btnOK = parts.btnOK;
  btnCancel = parts.btnCancel;
  ToolButton1 = AddToolButton(tbFavs, "ToolButton1",
                              ToolIcon(this, "list-add", QStyle::SP_DialogOpenButton),
                              [this] { ToolButton1Click(); });
  ToolButton3 = AddToolButton(tbFavs, "ToolButton3",
                              ToolIcon(this, "list-remove", QStyle::SP_DialogDiscardButton),
                              [this] { ToolButton3Click(); });
  ToolButton5 = AddToolButton(tbFavs, "ToolButton5",
                              ToolIcon(this, "edit-clear", QStyle::SP_BrowserReload),
                              [this] { ToolButton5Click(); });
  SetDialogKeys(this);
}

QStringList TfrmDLGFavManager::Favs() const { return RowTexts(lbFavs); }

void TfrmDLGFavManager::SetFavs(const QStringList& favs) { SetRowTexts(lbFavs, favs); }

void TfrmDLGFavManager::ToolButton1Click() {
  // Made once and then reused for later clicks.
  if (!dlgOpen)
    dlgOpen = MakeFileDialog(this, "dlgOpen", QString(), FFilter, QFileDialog::ExistingFile);
  AppendMissing(lbFavs, ChooseFiles(dlgOpen), TRowMatch::Exact);
}

void TfrmDLGFavManager::ToolButton3Click() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  DeleteSelectedRows(lbFavs);
}

void TfrmDLGFavManager::ToolButton5Click() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  // The test picks the rows to drop, so it is true for a path that is not an existing file; files
  // are looked up after the user has confirmed.
  DeleteRowsWhere(lbFavs, [](const QString& path) { return !IsExistingFile(path); });
}
