// The open collection's scan options, each a check mark of its own.
#include <QAction>

#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"

namespace {

// Flips one scan option of the open collection and shows it as the command's check mark.
// Without a collection the refresh timer shows the settings defaults again.
bool Flip(TfrmMain& form, const char* command, bool rProjectOptions::*option) {
  rProjectOptions options = form.Document().Properties().Options;
  bool& value = options.*option;
  value = !value;
  form.Document().SetScanOptions(options);
  form.action(QString::fromLatin1(command))->setChecked(value);
  return value;
}

}  // namespace

void TfrmMain::actScanAutoCaptionExecute() {
  Flip(*this, "actScanAutoCaption", &rProjectOptions::AutoCaption);
}

void TfrmMain::actScanAutoFeaturedExecute() {
  Flip(*this, "actScanAutoFeatured", &rProjectOptions::AutoFeatured);
}

void TfrmMain::actScanAutoTagExecute() { Flip(*this, "actScanAutoTag", &rProjectOptions::AutoTag); }

void TfrmMain::actScanPropertiesExecute() {
  if (Flip(*this, "actScanProperties", &rProjectOptions::ScanProperties)) return;
  // Only a plain No keeps scanning on; closing the question leaves it off.
  if (Ask(QStringLiteral(
          "Turning this off speeds adding files, but stops reporting from working, are you sure?")) ==
      7)
    Flip(*this, "actScanProperties", &rProjectOptions::ScanProperties);
}
