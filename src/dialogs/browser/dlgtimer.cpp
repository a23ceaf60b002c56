/*
 * Lets the user pick the slide-show interval on a scroll bar that counts milliseconds, while a
 * label above it shows whole seconds. Execute builds a dialog for one call, puts the given
 * interval on the bar, runs it modally and reads the bar back.
 */
#include "dialogs/browser/dlgtimer.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/browser/browserstate.h"
#include "dialogs/dialogbuttons.h"
#include "widgets/dialogkeys.h"
#include "widgets/valuebar.h"

TfrmDLGTimer::TfrmDLGTimer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGTimer");
  setWindowTitle(QStringLiteral("Set Slide Show Timer"));

  stTimer = new QLabel(this);
  stTimer->setObjectName("stTimer");
  stTimer->setAlignment(Qt::AlignCenter);
  stTimer->setAutoFillBackground(true);
  QPalette palette = stTimer->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  stTimer->setPalette(palette);
  QFont font = stTimer->font();
  font.setPixelSize(19);
  stTimer->setFont(font);

  sbTimer = NewValueBar("sbTimer", kTimerMin, kTimerMax, 1000, 5000, this);
  connect(sbTimer, &QScrollBar::valueChanged, this, &TfrmDLGTimer::sbTimerChange);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stTimer);
  layout->addWidget(sbTimer);
  AddOkCancel(this, layout, btnOK, btnCancel);
  setMinimumWidth(360);
  // The bar got its first value before the signal was connected, so the label is filled once by
  // hand.
  sbTimerChange();
  SetDialogKeys(this);
}

// Integer division drops the part of a second: a bar at 5900 reads "5 seconds", yet Execute
// returns 5900 on OK.
void TfrmDLGTimer::sbTimerChange() {
  stTimer->setText(QStringLiteral("Timer: %1 seconds.").arg(sbTimer->value() / 1000));
}

int TfrmDLGTimer::Execute(int interval, QWidget* parent) {
  TfrmDLGTimer dialog(parent);
  dialog.sbTimer->setValue(interval);
  dialog.sbTimerChange();
  return dialog.exec() == QDialog::Accepted ? dialog.sbTimer->value() : interval;
}
