// The open collection's scan options, each a check mark of its own.
#include <QAction>

#include "catalogue/commandcontext.h"
#include "catalogue/scan/handlers.h"
#include "shared/boxes/boxes.h"

namespace {

// Flips one scan option of the open collection and shows it as the command's check mark.
// Without a collection the refresh timer shows the settings defaults again.
bool Flip(TCommandContext& context, const char* command, bool rProjectOptions::*option) {
  TCatalogueDocument& document = context.Document();
  rProjectOptions options = document.Properties().Options;
  bool& value = options.*option;
  value = !value;
  document.SetScanOptions(options);
  context.Window().action(QString::fromLatin1(command))->setChecked(value);
  return value;
}

}  // namespace

void actScanAutoCaptionExecute(TCommandContext& context) {
  Flip(context, "actScanAutoCaption", &rProjectOptions::AutoCaption);
}

void actScanAutoFeaturedExecute(TCommandContext& context) {
  Flip(context, "actScanAutoFeatured", &rProjectOptions::AutoFeatured);
}

void actScanAutoTagExecute(TCommandContext& context) {
  Flip(context, "actScanAutoTag", &rProjectOptions::AutoTag);
}

void actScanPropertiesExecute(TCommandContext& context) {
  if (Flip(context, "actScanProperties", &rProjectOptions::ScanProperties)) return;
  // Only a plain No keeps scanning on; closing the question leaves it off.
  if (Ask(QStringLiteral(
          "Turning this off speeds adding files, but stops reporting from working, are you sure?")) ==
      7)
    Flip(context, "actScanProperties", &rProjectOptions::ScanProperties);
}
