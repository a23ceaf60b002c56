/*
 * Edits one pair of search text and replacement. A polling timer keeps OK in step with the first
 * box, while accept() checks the whole rule before the dialog may close. EditTidyRule wraps the
 * sequence of filling, showing and reading, and writes to the caller's rule only after acceptance.
 */
#include "dialogs/dlgtidy.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/dialogbuttons.h"
#include "dialogs/formrows.h"
#include "shared/boxes/boxes.h"
#include "widgets/dialogkeys.h"

TfrmDLGTidy::TfrmDLGTidy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGTidy");
  setWindowTitle(QStringLiteral("Edit Tidy Entry"));
  txtToReplace = TextBox(this, "txtToReplace");
  txtToReplace->setToolTip(QStringLiteral("Enter Text to Replace"));
  txtReplaceWith = TextBox(this, "txtReplaceWith");
  txtReplaceWith->setToolTip(QStringLiteral("Enter Text to Replace With"));
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QFormLayout;
  layout->addLayout(rows);
  AddRow(rows, QStringLiteral("To Replace : "), txtToReplace);
  AddRow(rows, QStringLiteral("Replace With : "), txtReplaceWith);
  AddOkCancel(this, layout, btnOK, btnCancel);
  // OK starts disabled even for a rule that SetRule fills in later; the next timer tick, at most
  // about 150 ms into the event loop, enables it.
  btnOK->setEnabled(false);
  tmrUpdate = new QTimer(this);
  tmrUpdate->setObjectName("tmrUpdate");
  tmrUpdate->setInterval(150);
  // The text is tested untrimmed, so a single space is enough to enable OK.
  connect(tmrUpdate, &QTimer::timeout, this,
          [this] { btnOK->setEnabled(!txtToReplace->text().isEmpty()); });
  tmrUpdate->start();
  txtToReplace->setFocus();
  FixDialogSize(this, 400, 130);
  SetDialogKeys(this);
}

void TfrmDLGTidy::SetRule(const TTidyRule& rule) {
  txtToReplace->setText(rule.Find);
  txtReplaceWith->setText(rule.Replace);
}

TTidyRule TfrmDLGTidy::Rule() const { return {txtToReplace->text(), txtReplaceWith->text()}; }

// While TidyRuleProblem returns a message, QDialog::accept() is not reached, so exec() keeps
// running and both boxes keep what was typed.
void TfrmDLGTidy::accept() {
  const QString problem = TidyRuleProblem(Rule());
  if (!problem.isEmpty()) {
    ShowWarning(windowTitle(), problem);
    return;
  }
  QDialog::accept();
}

bool EditTidyRule(QWidget* parent, TTidyRule& rule) {
  TfrmDLGTidy dlg(parent);
  dlg.SetRule(rule);
  if (dlg.exec() != QDialog::Accepted) return false;
  rule = dlg.Rule();
  return true;
}
