// The help file beside the program, when one was installed.
#include <QCoreApplication>
#include <QFileInfo>

#include "catalogue/commandcontext.h"
#include "catalogue/help/handlers.h"
#include "collection/variant.h"
#include "platform/shellopen.h"
#include "shared/boxes/boxes.h"

// The name is built from the running program's own path, and completeBaseName drops only the last
// suffix, so "tool.v2.exe" looks for "tool.v2.chm" in the same folder. A missing file ends in a
// warning, not an error.
void actHelpContentsExecute(TCommandContext& context) {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString help = program.path() + QLatin1Char('/') + program.completeBaseName() +
                       QStringLiteral(".chm");
  if (QFileInfo::exists(help))
    platform::ShellOpenFile(help);
  else
    ShowWarning(context.Window().ProgramVariant().Title,
                QStringLiteral("Help file missing, check installation!"));
}
