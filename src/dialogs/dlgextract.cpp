/*
 * Asks for an archive file and an output folder, with the window caption and the file filter taken
 * from the variant. The two path boxes hold the state: SetPaths fills them, and Archive and Output
 * return their present text without checking that either path exists. The caller therefore has to
 * deal with empty or mistyped paths itself.
 */
#include "dialogs/dlgextract.h"

#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/formrows.h"
#include "dialogs/pathedit.h"
#include "widgets/dialogkeys.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

// The variant is read here and not kept by the dialog, whose own methods need just the two boxes
// afterwards.
TfrmDLGExtract::TfrmDLGExtract(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGExtract");
  setWindowTitle(variant.ExtractCaption);

  lblInput = BoldLabel(QStringLiteral("Filename : "), this, "lblInput");
  feInput = new TPathEdit(TPathEdit::Kind::File, this);
  feInput->setObjectName("feInput");
  feInput->SetFilter(variant.ExtractFilter);
  lblOutput = BoldLabel(QStringLiteral("Output : "), this, "lblOutput");
  deOutput = new TPathEdit(TPathEdit::Kind::Folder, this);
  deOutput->setObjectName("deOutput");

  auto* rows = new QFormLayout;
  rows->addRow(lblInput, feInput);
  rows->addRow(lblOutput, deOutput);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  AddOkCancel(this, layout, btnOK, btnCancel);
  FixDialogSize(this, 455, 93);
  SetDialogKeys(this);
}

void TfrmDLGExtract::SetPaths(const QString& archive, const QString& output) {
  feInput->setText(archive);
  deOutput->setText(output);
}

QString TfrmDLGExtract::Archive() const { return feInput->text(); }

QString TfrmDLGExtract::Output() const { return deOutput->text(); }
