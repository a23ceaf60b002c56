// The open collection's tag cloud, edited in the tag list editor and written into the
// collection file at once; the collection does not count as modified by it.
#include <QAction>

#include <memory>

#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "dialogs/dlgedittags.h"
#include "shared/textutils.h"
#include "collection/collectionkeys.h"

void actFileEditTagCloudExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (document.FileName().isEmpty()) return;
  auto dialog = std::make_unique<TfrmDLGEditTags>(window.DialogParent());
  // Both lists are edited in the same dialog: its title says which one it holds.
  dialog->setWindowTitle(window.action(QStringLiteral("actFileEditTagCloud"))->text());
  QStringList tags = document.TagCloud();
  for (QString& tag : tags) tag = AsciiUpper(tag);
  document.SetTagCloud(tags);
  dialog->SetTags(document.TagCloud());
  if (dialog->exec() != QDialog::Accepted) return;
  document.SetTagCloud(dialog->Tags());
  TCollectionScope file(window);
  file.File().WriteNumberedList(ckey::kTagCloud, document.TagCloud());
  file.Holder().Flush();
}
