// The suite's global tag list, edited in the tag list editor.
#include <QAction>

#include <memory>

#include "catalogue/mainwindow.h"
#include "dialogs/dlgedittags.h"
#include "shared/textutils.h"

void TfrmMain::actApplicationTagsExecute() {
  auto dialog = std::make_unique<TfrmDLGEditTags>(this);
  // Both lists are edited in the same dialog: its title says which one it holds.
  dialog->setWindowTitle(action(QStringLiteral("actApplicationTags"))->text());
  for (QString& tag : FGlobalTags) tag = AsciiUpper(tag);
  dialog->SetTags(FGlobalTags);
  if (dialog->exec() != QDialog::Accepted) return;
  FGlobalTags = dialog->Tags();
  SaveGlobalLists();
}
