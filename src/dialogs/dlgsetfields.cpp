/*
 * Shows four optional fields as rows of check box, caption and value box, and turns them into a
 * set of optionals. The constructor creates the value boxes first; a table-driven loop then makes
 * each check box, ties it to its value and lays out the row. The check box alone decides whether
 * Values() reports a field, so the link from editing to ticking is what carries a change into the
 * result.
 */
#include "dialogs/dlgsetfields.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/formrows.h"
#include "widgets/dialogkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmDLGSetFields::TfrmDLGSetFields(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGSetFields");
  setWindowTitle(QStringLiteral("Set Fields"));

  txtPublisher = new QLineEdit(this);
  txtPublisher->setToolTip(QStringLiteral("Enter the content's publisher here..."));
  cboColorKey = new QComboBox(this);
  cboColorKey->setEditable(true);
  cboColorKey->addItems({"White", "Black", "Green", "Blue", "Red", "Yellow"});
  // Adding items to an empty combo box selects the first one, so the selection is cleared to start
  // with no colour. This has to come before the tick is connected below, or the clearing would
  // tick the box.
  cboColorKey->setCurrentIndex(-1);
  cboColorKey->setToolTip(QStringLiteral("Select or enter a base color for the content"));
  txtSubject = new QLineEdit(this);
  txtSubject->setToolTip(QStringLiteral("Enter the subject of the content, i.e. featured in the media"));
  txtKeywords = new QLineEdit(this);
  txtKeywords->setToolTip(QStringLiteral("Comma seperated keywords for the content"));

  // `check` refers to the dialog's own pointer field, so the loop's assignment fills chkPublisher
  // and the other three. The value boxes are copied as plain pointers and must exist before this
  // table is built.
  const struct {
    QCheckBox*& check;
    const char* checkName;
    const char* caption;
    QWidget* value;
    const char* valueName;
  } rows[] = {
      {chkPublisher, "chkPublisher", "Publisher : ", txtPublisher, "txtPublisher"},
      {chkColorKey, "chkColorKey", "Color Key : ", cboColorKey, "cboColorKey"},
      {chkSubject, "chkSubject", "Featured : ", txtSubject, "txtSubject"},
      {chkKeywords, "chkKeywords", "Keywords : ", txtKeywords, "txtKeywords"},
  };
  auto* grid = new QGridLayout;
  int line = 0;
  for (const auto& row : rows) {
    row.check = new QCheckBox(this);
    row.check->setObjectName(QString::fromLatin1(row.checkName));
    // A box starts unticked and ticks itself once its value is edited: only what the user
    // changed is written over the selected entries' values.
    row.check->setChecked(false);
    // The handler runs long after the loop and its table are gone, so it captures a copy of the
    // pointer, not the row.
    QCheckBox* check = row.check;
    const auto tick = [check] { check->setChecked(true); };
    // Both signals also fire for changes made by code, and nothing unticks the box again: typing
    // "a" and deleting it leaves it ticked with an empty value.
    if (auto* text = qobject_cast<QLineEdit*>(row.value))
      connect(text, &QLineEdit::textChanged, check, tick);
    else if (auto* list = qobject_cast<QComboBox*>(row.value))
      connect(list, &QComboBox::currentTextChanged, check, tick);
    row.value->setObjectName(QString::fromLatin1(row.valueName));
    QLabel* caption = BoldLabel(QString::fromLatin1(row.caption), this);
    caption->setBuddy(row.value);
    grid->addWidget(row.check, line, 0);
    grid->addWidget(caption, line, 1);
    grid->addWidget(row.value, line, 2);
    ++line;
  }
  grid->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  AddOkCancel(this, layout, btnOK, btnCancel);
  FixDialogSize(this, 459, 137);
  SetDialogKeys(this);
}

TSetFieldsValues TfrmDLGSetFields::Values() const {
  const auto ticked = [](const QCheckBox* box, const QString& value) {
    // A ticked box with no text gives an optional holding an empty string, which is distinct from
    // nullopt for an unticked one.
    return box->isChecked() ? std::optional<QString>(value) : std::nullopt;
  };
  // The values fill the struct by position and share one type, so a swapped pair would still
  // compile; the Subject box fills Featured.
  return {ticked(chkPublisher, txtPublisher->text()), ticked(chkColorKey, cboColorKey->currentText()),
          ticked(chkSubject, txtSubject->text()), ticked(chkKeywords, txtKeywords->text())};
}
