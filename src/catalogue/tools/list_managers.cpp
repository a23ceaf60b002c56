// The managers of three global lists: each edits its list in the list manager and saves it to
// its file, also when the dialog was cancelled (an unchanged list is written unchanged).
#include "catalogue/commandcontext.h"
#include "catalogue/options.h"
#include "catalogue/tools/handlers.h"
#include "dialogs/dlglistmanager.h"
#include "shared/listfile.h"

namespace {

void ManageList(TWindowServices& window, const QString& title, TManagedList which,
                const QString& file) {
  QStringList& list = window.ManagedList(which);
  ShowListManager(title, &list);
  // All three drop-downs are shown again, so the quick editor never offers a stale list.
  window.RefillListCombos();
  SaveListFile(file, list);
}

}  // namespace

void actToolsFeaturedManagerExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  ManageList(window, QStringLiteral("Featured, Subject, Actor(ess) Manager"),
             TManagedList::Featured, window.Options().FeaturedFile);
}

void actToolsKeywordsManagerExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  ManageList(window, QStringLiteral("Keywords Manager"), TManagedList::Keywords,
             window.Options().KeywordsFile);
}

void actToolsPublisherManagerExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  ManageList(window, QStringLiteral("Publisher Manager"), TManagedList::Publishers,
             window.Options().PublishersFile);
}
