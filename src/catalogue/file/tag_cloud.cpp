// The open collection's tag cloud, edited in the tag list editor and written into the
// collection file at once; the collection does not count as modified by it.
#include <QAction>

#include <memory>

#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"
#include "dialogs/dlgedittags.h"
#include "shared/textutils.h"

void TfrmMain::actFileEditTagCloudExecute() {
  if (Document().FileName().isEmpty()) return;
  auto dialog = std::make_unique<TfrmDLGEditTags>(this);
  // Both lists are edited in the same dialog: its title says which one it holds.
  dialog->setWindowTitle(action(QStringLiteral("actFileEditTagCloud"))->text());
  QStringList tags = Document().TagCloud();
  for (QString& tag : tags) tag = AsciiUpper(tag);
  Document().SetTagCloud(tags);
  dialog->SetTags(Document().TagCloud());
  if (dialog->exec() != QDialog::Accepted) return;
  Document().SetTagCloud(dialog->Tags());
  TCollectionScope file(*this);
  file.File().WriteNumberedList(QStringLiteral("TagCloud"), Document().TagCloud());
  file.Holder().Flush();
}
