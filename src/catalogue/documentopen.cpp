// Handing a file the program wrote or holds to the desktop's default program for its type.
#include "catalogue/mainwindow.h"
#include "platform/shellopen.h"
#include "shared/boxes/boxes.h"

bool TfrmMain::OpenWithDefaultProgram(const QString& path) {
  if (platform::ShellOpenFile(path)) return true;
  // The file is there (the callers wrote or found it); what is missing is a program for it.
  ShowWarning(FVariant.Title, QStringLiteral("No program is registered to open \"%1\".").arg(path));
  return false;
}
