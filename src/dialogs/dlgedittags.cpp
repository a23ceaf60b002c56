/*
 * Lets the user edit a flat list of tags, with the list widget itself as the store: SetTags fills
 * its rows, the buttons change them and Tags reads them back. Clicking a row copies its text to
 * the box, from which Add makes new rows and Edit overwrites an existing one, both in ASCII
 * capitals. Changes go straight into the rows, so Tags returns the edited list even after Cancel
 * and the creator must check the result first.
 */
#include "dialogs/dlgedittags.h"

#include "collection/tagpieces.h"
#include "dialogs/dialogbuttons.h"
#include "widgets/tagedit.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/dialogkeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDLGEditTags::TfrmDLGEditTags(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGEditTags");
  setWindowTitle(QStringLiteral("Edit Tags"));

  lblTag = new QLabel(QStringLiteral("Tag : "), this);
  lblTag->setObjectName("lblTag");
  txtTag = new TTagEdit(this);
  txtTag->setObjectName("txtTag");
  txtTag->setToolTip(QStringLiteral("Enter tag and press \"Add\" button"));
  lblTag->setBuddy(txtTag);
  // The box's own button, its TagEntered signal and the Add button share one handler, so a tag is
  // added by the same rules whichever is used.
  connect(txtTag, &TTagEdit::ButtonClick, this, &TfrmDLGEditTags::btnAddClick);
  txtTag->SetEnterAddsTag(true);
  connect(txtTag, &TTagEdit::TagEntered, this, &TfrmDLGEditTags::btnAddClick);

  tbTags = new QToolBar(this);
  tbTags->setObjectName("tbTags");
  tbTags->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Each entry holds a reference to a member pointer, so assigning b.button in the loop sets
  // btnAdd and its neighbours although b is const.
  const struct {
    QToolButton*& button;
    const char* name;
    const char* text;
    QStyle::StandardPixmap icon;
    void (TfrmDLGEditTags::*handler)();
  } buttons[] = {
      {btnAdd, "btnAdd", "Add", QStyle::SP_FileDialogNewFolder, &TfrmDLGEditTags::btnAddClick},
      {btnEdit, "btnEdit", "Edit", QStyle::SP_FileDialogDetailedView,
       &TfrmDLGEditTags::btnEditClick},
      {btnDelete, "btnDelete", "Delete", QStyle::SP_DialogDiscardButton,
       &TfrmDLGEditTags::btnDeleteClick},
      {btnClear, "btnClear", "Clear", QStyle::SP_DialogResetButton,
       &TfrmDLGEditTags::btnClearClick},
  };
  for (const auto& b : buttons) {
    b.button = new QToolButton(tbTags);
    b.button->setObjectName(b.name);
    b.button->setText(tr(b.text));
    b.button->setIcon(style()->standardIcon(b.icon));
    b.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbTags->addWidget(b.button);
    connect(b.button, &QToolButton::clicked, this, b.handler);
  }

  lbTags = new QListWidget(this);
  lbTags->setObjectName("lbTags");
  lbTags->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(lbTags, &QListWidget::itemClicked, this, &TfrmDLGEditTags::lbTagsClick);

  auto* tagRow = new QHBoxLayout;
  tagRow->addWidget(lblTag);
  tagRow->addWidget(txtTag, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tagRow);
  layout->addWidget(tbTags);
  layout->addWidget(lbTags, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);
  setFixedSize(360, 420);
  SetDialogKeys(this);
}

// Takes the tags as given; capitals and the check for tags already listed belong to btnAddClick.
void TfrmDLGEditTags::SetTags(const QStringList& tags) {
  lbTags->clear();
  lbTags->addItems(tags);
}

QStringList TfrmDLGEditTags::Tags() const {
  QStringList tags;
  for (int i = 0; i < lbTags->count(); ++i) tags.append(lbTags->item(i)->text());
  return tags;
}

// The text goes in as typed, blanks included: this list is edited exactly as the user writes it.
void TfrmDLGEditTags::btnAddClick() {
  const QString typed = AsciiUpper(txtTag->text());
  // Text with commas is several tags, the pieces between them, as entries read them.
  const QStringList tags = typed.contains(QLatin1Char(',')) ? TagsOf({typed}) : QStringList{typed};
  bool added = false;
  // The rows are counted afresh for each piece, so one just added counts as held too: the pieces
  // CAT, DOG, CAT add two rows to an empty list.
  for (const QString& tag : tags) {
    bool held = false;
    for (int i = 0; i < lbTags->count() && !held; ++i)
      held = SameTextAscii(lbTags->item(i)->text(), tag);
    if (held) continue;
    lbTags->addItem(tag);
    added = true;
  }
  // If no piece was new, the text stays in the box to be corrected.
  if (added) txtTag->clear();
}

// Changes one row: the current one if it is selected, else the topmost selected. A Ctrl+click can
// leave the current row unselected, and selectedItems promises no order, hence the comparison of
// row numbers: with rows 4 and 2 selected, row 2 changes. With nothing selected, nothing happens.
void TfrmDLGEditTags::btnEditClick() {
  QListWidgetItem* row = lbTags->currentItem();
  if (!row || !row->isSelected()) {
    const QList<QListWidgetItem*> selected = lbTags->selectedItems();
    row = nullptr;
    for (QListWidgetItem* item : selected)
      if (!row || lbTags->row(item) < lbTags->row(row)) row = item;
  }
  if (row) row->setText(AsciiUpper(txtTag->text()));
}

void TfrmDLGEditTags::btnDeleteClick() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  // Runs from the bottom up because taking a row shifts those below it. takeItem also hands over
  // ownership, so the item must be deleted here.
  for (int i = lbTags->count() - 1; i >= 0; --i)
    if (lbTags->item(i)->isSelected()) delete lbTags->takeItem(i);
}

void TfrmDLGEditTags::btnClearClick() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  lbTags->clear();
}

void TfrmDLGEditTags::lbTagsClick() {
  if (QListWidgetItem* row = lbTags->currentItem()) txtTag->setText(row->text());
}
