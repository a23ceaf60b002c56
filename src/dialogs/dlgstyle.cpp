/*
 * Lets the user choose a background and a foreground colour on two colour buttons that share one
 * picker. The dialog keeps no colours of its own: SetColors hands them to the buttons and the two
 * getters read them back, so they must be read while the dialog still exists.
 */
#include "dialogs/dlgstyle.h"

#include "dialogs/colorbutton.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/formrows.h"
#include "widgets/dialogkeys.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDLGStyle::TfrmDLGStyle(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGStyle");
  setWindowTitle(QStringLiteral("Set Content Style"));

  // Made before the buttons, since both constructors are handed this pointer.
  dlgColor = new QColorDialog(this);
  dlgColor->setObjectName("dlgColor");
  dlgColor->setOption(QColorDialog::DontUseNativeDialog);

  lblBGColor = BoldLabel(QStringLiteral("Background Color : "), this, "lblBGColor");
  cbBGColor = new TColorButton(dlgColor, this);
  cbBGColor->setObjectName("cbBGColor");
  // Silver here and black below stand until SetColors replaces them.
  cbBGColor->SetButtonColor(clSilver);
  lblFGColor = BoldLabel(QStringLiteral("Foreground Color : "), this, "lblFGColor");
  cbFGColor = new TColorButton(dlgColor, this);
  cbFGColor->setObjectName("cbFGColor");
  cbFGColor->SetButtonColor(clBlack);

  auto* rows = new QGridLayout;
  rows->addWidget(lblBGColor, 0, 0);
  rows->addWidget(cbBGColor, 0, 1);
  rows->addWidget(lblFGColor, 1, 0);
  rows->addWidget(cbFGColor, 1, 1);
  rows->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  AddOkCancel(this, layout, btnOK, btnCancel);
  FixDialogSize(this, 347, 92);
  SetDialogKeys(this);
}

// Foreground comes first here although the form shows background on top; both have the same type,
// so swapped arguments would compile unnoticed.
void TfrmDLGStyle::SetColors(TColor foreground, TColor background) {
  cbFGColor->SetButtonColor(foreground);
  cbBGColor->SetButtonColor(background);
}

TColor TfrmDLGStyle::ForegroundColor() const { return cbFGColor->ButtonColor(); }

TColor TfrmDLGStyle::BackgroundColor() const { return cbBGColor->ButtonColor(); }
