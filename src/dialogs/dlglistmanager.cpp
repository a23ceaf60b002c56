/*
 * Lets the user edit a list of texts by hand, from text files or from the names of sub-folders.
 * ShowListManager() loads the rows into the dialog, and they return to the caller's list only
 * after OK. Adding and editing by hand first ask Holds() and refuse a duplicate with a message,
 * while merged files and folder names go through AppendMissing(). The file dialogs are made on
 * first use and kept for the next one.
 */
#include "dialogs/dlglistmanager.h"

#include "dialogs/listfiles.h"
#include "platform/errors.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/listfile.h"
#include "widgets/dialogkeys.h"
#include "widgets/titlefit.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QStyle>

namespace {
const QString kTextFilter = QStringLiteral("Text Files (*.txt)");

// The input box under the manager's own title, which can be long ("Featured, Subject,
// Actor(ess) Manager"): the box is made wide enough to show it whole.
bool InputItem(QWidget* owner, const QString& prompt, const QString& preset, QString& item) {
  QInputDialog box(owner);
  box.setWindowTitle(owner->windowTitle());
  box.setLabelText(prompt);
  box.setTextValue(preset);
  FitTitle(&box);
  // The caller's item is written only after OK; a cancelled box leaves it as it was.
  if (box.exec() != QDialog::Accepted) return false;
  item = box.textValue();
  return true;
}

}  // namespace

TfrmDLGListManager::TfrmDLGListManager(QWidget* parent)
    : TListEditorForm("frmDLGListManager", QStringLiteral("List Manager"), TRowMatch::IgnoreCase,
                      parent) {
  // The buttons are listed in the order in which they are to be added. Entries 5, 7, 11 and 12 run
  // the base form's handlers, the others this class's own.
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
      {ToolButton13, "ToolButton13", "document-open", QStyle::SP_DialogOpenButton,
       [this] { ToolButton13Click(); }},
      {ToolButton14, "ToolButton14", "document-import", QStyle::SP_FileDialogContentsView,
       [this] { ToolButton14Click(); }},
      {ToolButton17, "ToolButton17", "document-save", QStyle::SP_DialogSaveButton,
       [this] { ToolButton17Click(); }},
      {btnGetFromDirs, "btnGetFromDirs", "folder", QStyle::SP_DirIcon,
       [this] { btnGetFromDirsClick(); }},
  });
  // The base constructor has already made this call, but before the buttons above existed.
  SetDialogKeys(this);
}

void TfrmDLGListManager::ToolButton1Click() {
  QString item;
  // An empty text counts as a cancel: nothing is added and no message appears.
  if (!InputItem(this, QStringLiteral("Enter item:"), QString(), item) || item.isEmpty()) return;
  if (Holds(item)) {
    ShowPlainMessage(this, QStringLiteral("That entry [") + item + QStringLiteral("] already exists!"));
    return;
  }
  AppendRow(lbList, item);
}

// The edited row takes part in the duplicate test, so confirming it unchanged, or changing
// only its letter case, is refused too.
void TfrmDLGListManager::ToolButton3Click() {
  // Sorting ends before the row is looked up, so setText() below cannot move the edited row to
  // another place. It ends even if the edit is then cancelled.
  SetSorted(false);
  const int row = SelectedRow(lbList);
  if (row < 0) return;
  QString item;
  if (!InputItem(this, QStringLiteral("Edit item:"), lbList->item(row)->text(), item) ||
      item.isEmpty())
    return;
  if (Holds(item)) {
    ShowPlainMessage(this, QStringLiteral("This would create a duplicate entry!"));
    return;
  }
  lbList->item(row)->setText(item);
}

// Sorts once: rows added later go to the end.
void TfrmDLGListManager::ToolButton9Click() {
  if (Ask(QStringLiteral("Sort List?")) == TfrmAsk::AskYes) lbList->sortItems();
  // Runs whatever the answer was, so a No also ends lasting sorting but leaves the rows in their
  // present order.
  SetSorted(false);
}

// False means the pick was cancelled and leaves the lines untouched. True can still come with no
// lines, when the file holds none.
bool TfrmDLGListManager::PickTextFile(QStringList& lines) {
  if (!dlgOpen)
    dlgOpen = MakeFileDialog(this, "dlgOpen", QString(), kTextFilter, QFileDialog::ExistingFile);
  const QStringList files = ChooseFiles(dlgOpen);
  if (files.isEmpty()) return false;
  // Read before asking: a file that cannot be read is reported, not asked about.
  lines = ReadListLines(files.first());
  return true;
}

void TfrmDLGListManager::ToolButton13Click() {
  QStringList lines;
  if (!PickTextFile(lines)) return;
  if (Ask(QStringLiteral("This will replace the current list, ok to continue?")) != TfrmAsk::AskYes)
    return;
  // The rows are handed over as read, without the Holds() test that a typed entry gets.
  SetItems(lines);
}

void TfrmDLGListManager::ToolButton14Click() {
  QStringList lines;
  if (!PickTextFile(lines)) return;
  if (Ask(QStringLiteral("This will merge the file into the list, ok to continue?")) !=
      TfrmAsk::AskYes)
    return;
  // Texts are compared by the IgnoreCase rule given to the base constructor. The returned count is
  // not used.
  AppendMissing(lines);
}

void TfrmDLGListManager::ToolButton17Click() {
  if (!dlgSave)
    dlgSave = MakeFileDialog(this, "dlgSave", QString(), kTextFilter, QFileDialog::AnyFile,
                             QStringLiteral(".txt"));
  const QStringList files = ChooseFiles(dlgSave);
  // Saves the rows as they stand in the list box, so edits not yet confirmed with OK are in the
  // file too.
  if (!files.isEmpty()) SaveListFile(files.first(), Items());
}

void TfrmDLGListManager::btnGetFromDirsClick() {
  if (!dlgDir)
    dlgDir = MakeFileDialog(this, "dlgDir", QString(), QString(), QFileDialog::Directory);
  const QStringList chosen = ChooseFiles(dlgDir);
  if (chosen.isEmpty()) return;
  QStringList folders;
  // A failed read ends the command with an exception before any name reaches the list.
  if (!ListSubFolders(chosen.first(), folders, false))
    throw EInOutError(QStringLiteral("Cannot read the folder \"%1\"").arg(chosen.first()));
  QStringList names;
  for (const QString& folder : folders) {
    const QString name = LastPathComponent(folder);
    // A folder path without a last component would give an empty row, so it is skipped.
    if (!name.isEmpty()) names << name;
  }
  AppendMissing(names);
}

void ShowListManager(const QString& title, QStringList* list) {
  if (!list) return;
  TfrmDLGListManager dialog;
  // The title matters beyond this window: the add and edit boxes copy it from their owner.
  dialog.setWindowTitle(title);
  dialog.SetItems(*list);
  if (dialog.exec() == QDialog::Accepted) *list = dialog.Items();
}
