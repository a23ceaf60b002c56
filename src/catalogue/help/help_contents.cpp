// The help file beside the program, when one was installed.
#include <QCoreApplication>
#include <QFileInfo>

#include "catalogue/mainwindow.h"
#include "platform/shellopen.h"
#include "shared/boxes/boxes.h"

void TfrmMain::actHelpContentsExecute() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString help = program.path() + QLatin1Char('/') + program.completeBaseName() +
                       QStringLiteral(".chm");
  if (QFileInfo::exists(help))
    platform::ShellOpenFile(help);
  else
    ShowWarning(FVariant.Title, QStringLiteral("Help file missing, check installation!"));
}
