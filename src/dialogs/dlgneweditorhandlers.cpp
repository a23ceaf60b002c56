// The entry editor's own commands: rating, orientation, style override, preview and tags.
#include "dialogs/dlgneweditor.h"

#include "collection/entryrow.h"
#include "collection/tagpieces.h"
#include "collection/variant.h"
#include "dialogs/dlgtags.h"
#include "dialogs/fullscreen.h"
#include "platform/shellopen.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/fitimage.h"
#include "widgets/tagedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

int TfrmDLGNewEditor::PictureOrientation(const QSize& size) {
  if (size.width() < size.height()) return 1;
  if (size.width() == size.height()) return 2;
  return 0;
}

void TfrmDLGNewEditor::sbRatingChange() {
  stRating->setText(QStringLiteral("Rating (%1) : ").arg(sbRating->value()));
}

void TfrmDLGNewEditor::btnGetOrientationClick() {
  const QImage& picture = imgPreview->Picture();
  if (picture.isNull()) {
    ShowWarning(FVariant.DialogTitle, QStringLiteral("No Image Loaded, unable to calculate!"));
    return;
  }
  cboOrientation->setCurrentIndex(PictureOrientation(picture.size()));
}

void TfrmDLGNewEditor::chkStyleOverideChange() { pnlStyle->setEnabled(chkStyleOveride->isChecked()); }

void TfrmDLGNewEditor::OpenFileClick() {
  // Only an existing regular file is handed to the desktop, as a local file.
  if (!FEntryFile.isEmpty() && IsExistingFile(FEntryFile)) platform::ShellOpenFile(FEntryFile);
}

void TfrmDLGNewEditor::FullScreenClick() {
  // An empty black screen would show nothing and only have to be closed again.
  if (imgPreview->Picture().isNull()) return;
  TfrmFullScreen::Execute(imgPreview->Picture(), this);
}

QString TfrmDLGNewEditor::TypedTag() const { return AsciiUpper(txtTag->Tag()); }

int TfrmDLGNewEditor::IndexOfTag(const QString& tag) const {
  for (int i = 0; i < lbTags->count(); ++i)
    if (SameTextAscii(lbTags->item(i)->text(), tag)) return i;
  return -1;
}

bool TfrmDLGNewEditor::AddTags(const QStringList& tags) {
  bool added = false;
  for (const QString& tag : tags) {
    if (IndexOfTag(tag) >= 0) continue;
    lbTags->addItem(tag);
    added = true;
  }
  return added;
}

void TfrmDLGNewEditor::AddTagClick() {
  // "red, blue" typed at once is two tags, as the entry will store them.
  if (AddTags(TagsOf({TypedTag()}))) txtTag->clear();
}

void TfrmDLGNewEditor::EditTagClick() {
  QListWidgetItem* row = lbTags->currentItem();
  if (!row || !row->isSelected()) {
    const QList<QListWidgetItem*> selected = lbTags->selectedItems();
    row = selected.isEmpty() ? nullptr : selected.first();
  }
  if (!row) return;
  const QString typed = TypedTag();
  if (!typed.contains(QLatin1Char(','))) {
    row->setText(typed);
    return;
  }
  // Several tags typed: the row becomes the first, the others join the list.
  const QStringList tags = TagsOf({typed});
  row->setText(tags.value(0));
  AddTags(tags.mid(1));
}

void TfrmDLGNewEditor::DeleteTagClick() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  qDeleteAll(lbTags->selectedItems());
}

void TfrmDLGNewEditor::lbTagsClick(QListWidgetItem* row) {
  if (row) txtTag->setText(row->text());
}

void TfrmDLGNewEditor::TagPickerClick() {
  TfrmDLGTags picker(this);
  picker.FormCreate(FTagCloud, FGlobalTags);
  // The entry's own tags are offered checked, also those no list knows.
  for (int i = 0; i < lbTags->count(); ++i) picker.CheckTag(lbTags->item(i)->text());
  if (picker.exec() != QDialog::Accepted) return;
  // Unchecking removes nothing from the entry: the picker only adds.
  AddTags(TagsOf(picker.CheckedTags()));
}

void TfrmDLGNewEditor::GlobalTagsClick() {
  if (FGlobalTagsCommand) FGlobalTagsCommand();
}
