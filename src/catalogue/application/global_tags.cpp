// The suite's global tag list, edited in the tag list editor.
#include <QAction>

#include <memory>

#include "catalogue/application/handlers.h"
#include "catalogue/commandcontext.h"
#include "dialogs/dlgedittags.h"
#include "shared/textutils.h"

void actApplicationTagsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  auto dialog = std::make_unique<TfrmDLGEditTags>(window.DialogParent());
  // Both lists are edited in the same dialog: its title says which one it holds.
  dialog->setWindowTitle(window.action(QStringLiteral("actApplicationTags"))->text());
  for (QString& tag : window.GlobalTags()) tag = AsciiUpper(tag);
  dialog->SetTags(window.GlobalTags());
  if (dialog->exec() != QDialog::Accepted) return;
  window.GlobalTags() = dialog->Tags();
  window.SaveGlobalLists();
}
