// The folder of the copies each save takes before it writes.
#include "catalogue/commandcontext.h"
#include "catalogue/options.h"
#include "catalogue/tools/handlers.h"
#include "platform/shellopen.h"
#include "shared/pathutils.h"

void actToolsViewBlackBoxExecute(TCommandContext& context) {
  platform::ShellOpenFile(AppendBackslash(context.Window().Options().BlackBoxFolder));
}
