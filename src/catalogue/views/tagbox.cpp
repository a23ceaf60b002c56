// The tag box of the quick editor. It changes only the controls; the entry takes the tags when
// the quick editor is written back.
#include <QAction>

#include "catalogue/mainwindow.h"
#include "dialogs/dlgtags.h"
#include "catalogue/views/quickeditor.h"
#include "shared/boxes/boxes.h"

void TfrmMain::btnAddClick() { FQuickEditor->AddTypedTag(); }

void TfrmMain::btnDeleteClick() {
  if (Ask(QStringLiteral("Are you sure?")) == 7) return;
  FQuickEditor->DeleteSelectedTags();
}

void TfrmMain::btnEditClick() { FQuickEditor->EditSelectedTag(); }

// The picker offers every known tag with the entry's own checked; tags unchecked there stay in
// the list, the picker only adds.
void TfrmMain::txtTagButtonClick() {
  TfrmDLGTags picker(this);
  picker.FormCreate(Document().TagCloud(), FGlobalTags);
  for (const QString& tag : FQuickEditor->TagRows()) picker.CheckTag(tag);
  if (picker.exec() == QDialog::Accepted) FQuickEditor->MergeTags(picker.CheckedTags());
}

void TfrmMain::btnEditTagsClick() {
  if (QAction* editor = action(QStringLiteral("actFileEditTagCloud"))) editor->trigger();
}

void TfrmMain::btEditGlobalTagsClick() {
  if (QAction* editor = action(QStringLiteral("actApplicationTags"))) editor->trigger();
}
