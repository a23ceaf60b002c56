/*
 * Builds a fixed-size dialog around one list box and carries out the row commands on it: delete,
 * clear and move. The list box is the only store of the rows, so SetItems() fills it, the commands
 * change it in place and Items() reads back what they left. The match rule given at construction
 * decides in Holds() and AppendMissing() what counts as the same text.
 */
#include "dialogs/dlglisteditor.h"

#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "widgets/dialogkeys.h"

#include <QListWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

TListEditorForm::TListEditorForm(const char* objectName, const QString& caption,
                                 TRowMatch match, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FMatch(match) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(caption);

  const TListFormParts parts = BuildListForm(this, "ToolBar1", "lbList", QSize(724, 550));
  ToolBar1 = parts.toolBar;
  lbList = parts.list;
  ButtonPanel1 = parts.buttonPanel;
  btnOK = parts.btnOK;
  btnCancel = parts.btnCancel;
  SetDialogKeys(this);
}

QStringList TListEditorForm::Items() const { return RowTexts(lbList); }

void TListEditorForm::SetItems(const QStringList& items) { SetRowTexts(lbList, items); }

// Each spec holds a reference to the form's own button pointer, so the assignment fills that
// member even though the spec is const.
void TListEditorForm::AddToolButtons(std::initializer_list<ToolButtonSpec> buttons) {
  for (const ToolButtonSpec& b : buttons)
    b.button = AddToolButton(ToolBar1, b.name, ToolIcon(this, b.themeIcon, b.standardPixmap),
                             b.handler);
}

void TListEditorForm::SetSorted(bool sorted) {
  lbList->setSortingEnabled(sorted);
  // The flag only governs later insertions and edits, so the rows already there need a sort of
  // their own. Turning it off leaves their order alone.
  if (sorted) lbList->sortItems();
}

bool TListEditorForm::Holds(const QString& text) const { return HoldsText(lbList, text, FMatch); }

int TListEditorForm::AppendMissing(const QStringList& texts) {
  return ::AppendMissing(lbList, texts, FMatch);
}

void TListEditorForm::ToolButton5Click() {
  const QString question = QStringLiteral("Are you sure you want to delete these %1 items?")
                               .arg(SelectedCount(lbList));
  if (Ask(question) == TfrmAsk::AskYes) DeleteSelectedRows(lbList);
}

void TListEditorForm::ToolButton7Click() {
  const QString question =
      QStringLiteral("Are you sure you want to clear %1 items?").arg(lbList->count());
  if (Ask(question) == TfrmAsk::AskYes) lbList->clear();
}

void TListEditorForm::ToolButton11Click() { MoveSelected(-1); }

void TListEditorForm::ToolButton12Click() { MoveSelected(1); }

// A moved row would jump straight back into its sorted place: moving ends sorting first.
void TListEditorForm::MoveSelected(int step) {
  SetSorted(false);
  const int row = SelectedRow(lbList);
  const int target = row + step;
  // With 3 rows, moving row 2 down gives target 3 and moving row 0 up gives -1; both are refused,
  // though sorting has ended by then.
  if (row < 0 || target < 0 || target >= lbList->count()) return;
  // takeItem() hands the item over and insertItem() gives it back to the list. The target needs no
  // correction for the gap: A B C with A taken is B C, and inserting at 1 gives B A C.
  QListWidgetItem* item = lbList->takeItem(row);
  lbList->insertItem(target, item);
  lbList->setCurrentRow(target, QItemSelectionModel::ClearAndSelect);
}
