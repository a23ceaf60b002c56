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
  QStringList& tags = window.ManagedList(TManagedList::Tags);
  for (QString& tag : tags) tag = AsciiUpper(tag);
  dialog->SetTags(tags);
  if (dialog->exec() != QDialog::Accepted) return;
  tags = dialog->Tags();
  window.SaveGlobalLists();
}
