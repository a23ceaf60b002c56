// The managers of three global lists: each edits its list in the list manager and saves it to
// its file, also when the dialog was cancelled (an unchanged list is written unchanged).
#include "catalogue/mainwindow.h"
#include "dialogs/dlglistmanager.h"
#include "shared/listfile.h"

namespace {

void ManageList(TfrmMain& form, const QString& title, QStringList& list, const QString& file) {
  ShowListManager(title, &list);
  // All three drop-downs are shown again, so the quick editor never offers a stale list.
  form.RefillListCombos();
  SaveListFile(file, list);
}

}  // namespace

void TfrmMain::actToolsFeaturedManagerExecute() {
  ManageList(*this, QStringLiteral("Featured, Subject, Actor(ess) Manager"), FFeaturedList,
             FOptions.FeaturedFile);
}

void TfrmMain::actToolsKeywordsManagerExecute() {
  ManageList(*this, QStringLiteral("Keywords Manager"), FKeywordsList, FOptions.KeywordsFile);
}

void TfrmMain::actToolsPublisherManagerExecute() {
  ManageList(*this, QStringLiteral("Publisher Manager"), FPublishersList, FOptions.PublishersFile);
}
