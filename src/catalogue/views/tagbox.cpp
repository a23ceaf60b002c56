// The tag box of the quick editor. It changes only the controls; the entry takes the tags when
// the quick editor is written back.
#include <QAction>

#include "catalogue/document.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/windowservices.h"
#include "dialogs/dlgtags.h"
#include "shared/boxes/boxes.h"

void TQuickEditorPane::btnAddClick() { FEditor.AddTypedTag(); }

void TQuickEditorPane::btnDeleteClick() {
  if (Ask(QStringLiteral("Are you sure?")) == 7) return;
  FEditor.DeleteSelectedTags();
}

void TQuickEditorPane::btnEditClick() { FEditor.EditSelectedTag(); }

// The picker offers every known tag with the entry's own checked; tags unchecked there stay in
// the list, the picker only adds.
void TQuickEditorPane::txtTagButtonClick() {
  TfrmDLGTags picker(FWindow.DialogParent());
  picker.FormCreate(FDocument.TagCloud(), FWindow.ManagedList(TManagedList::Tags));
  for (const QString& tag : FEditor.TagRows()) picker.CheckTag(tag);
  if (picker.exec() == QDialog::Accepted) FEditor.MergeTags(picker.CheckedTags());
}

void TQuickEditorPane::btnEditTagsClick() {
  if (QAction* editor = FWindow.action(QStringLiteral("actFileEditTagCloud"))) editor->trigger();
}

void TQuickEditorPane::btEditGlobalTagsClick() {
  if (QAction* editor = FWindow.action(QStringLiteral("actApplicationTags"))) editor->trigger();
}
