// The open collection's scan options, each a check mark of its own.
#include <QAction>

#include "catalogue/commandcontext.h"
#include "catalogue/scan/handlers.h"
#include "shared/boxes/boxes.h"

namespace {

// Flips one scan option of the open collection and shows it as the command's check mark.
// Without a collection the refresh timer shows the settings defaults again.
bool Flip(TWindowServices& window, const char* command, TScanSwitch option) {
  bool& value = window.ScanSwitch(option);
  value = !value;
  window.action(QString::fromLatin1(command))->setChecked(value);
  return value;
}

}  // namespace

void actScanAutoCaptionExecute(TCommandContext& context) {
  Flip(context.Window(), "actScanAutoCaption", TScanSwitch::AutoCaption);
}

void actScanAutoFeaturedExecute(TCommandContext& context) {
  Flip(context.Window(), "actScanAutoFeatured", TScanSwitch::AutoFeatured);
}

void actScanAutoTagExecute(TCommandContext& context) {
  Flip(context.Window(), "actScanAutoTag", TScanSwitch::AutoTag);
}

void actScanPropertiesExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (Flip(window, "actScanProperties", TScanSwitch::ScanProperties)) return;
  // Only a plain No keeps scanning on; closing the question leaves it off.
  if (Ask(QStringLiteral(
          "Turning this off speeds adding files, but stops reporting from working, are you sure?")) ==
      7)
    Flip(window, "actScanProperties", TScanSwitch::ScanProperties);
}
