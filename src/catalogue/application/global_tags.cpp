// The suite's global tag list, edited in the tag list editor.
#include <memory>

#include "catalogue/mainwindow.h"
#include "dialogs/dlgedittags.h"
#include "shared/textutils.h"

void TfrmMain::actApplicationTagsExecute() {
  auto dialog = std::make_unique<TfrmDLGEditTags>(this);
  for (QString& tag : FGlobalTags) tag = AsciiUpper(tag);
  dialog->SetTags(FGlobalTags);
  if (dialog->exec() != QDialog::Accepted) return;
  FGlobalTags = dialog->Tags();
  SaveGlobalLists();
}
