#include "dialogs/dlgtags.h"

#include "collection/tagpieces.h"
#include "dialogs/dialogbuttons.h"
#include "shared/textutils.h"
#include "widgets/dialogkeys.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

TfrmDLGTags::TfrmDLGTags(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGTags");
  setWindowTitle(QStringLiteral("Add Tags"));

  lblHeading = new QLabel(QStringLiteral("Check the tags you want to add : "), this);
  lblHeading->setObjectName("lblHeading");
  lblHeading->setAlignment(Qt::AlignCenter);
  lblHeading->setFrameShape(QFrame::Box);
  QFont bold = lblHeading->font();
  bold.setBold(true);
  lblHeading->setFont(bold);

  lbTags = new QListWidget(this);
  lbTags->setObjectName("lbTags");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addWidget(lbTags, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);
  setFixedSize(320, 400);
  SetDialogKeys(this);
}

void TfrmDLGTags::FormCreate(const QStringList& tagCloud, const QStringList& globalTags) {
  // Tag clouds run to thousands of tags: a row-by-row search for each would take seconds.
  QSet<QString> known;
  for (int i = 0; i < lbTags->count(); ++i) known.insert(AsciiUpper(lbTags->item(i)->text()));
  // A blank line of a list file is no tag (a row without text could only be checked into an
  // entry as an empty tag), and an item holding commas, kept by an older version, is the tags
  // between them.
  for (const QString& tag : TagsOf(tagCloud + globalTags)) {
    if (known.contains(tag)) continue;
    known.insert(tag);
    AddRow(tag);
  }
  QList<QListWidgetItem*> rows;
  while (lbTags->count() > 0) rows.prepend(lbTags->takeItem(lbTags->count() - 1));
  std::stable_sort(rows.begin(), rows.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
    return AsciiUpper(a->text()) < AsciiUpper(b->text());
  });
  for (QListWidgetItem* row : rows) lbTags->addItem(row);
}

int TfrmDLGTags::IndexOfTag(const QString& tag) const {
  for (int i = 0; i < lbTags->count(); ++i)
    if (SameTextAscii(lbTags->item(i)->text(), tag)) return i;
  return -1;
}

void TfrmDLGTags::CheckTag(const QString& tag) {
  const QString text = AsciiUpper(TrimControl(tag));
  int row = IndexOfTag(text);
  if (row < 0) row = AddRow(text);
  lbTags->item(row)->setCheckState(Qt::Checked);
}

QStringList TfrmDLGTags::CheckedTags() const {
  QStringList checked;
  for (int i = 0; i < lbTags->count(); ++i)
    if (lbTags->item(i)->checkState() == Qt::Checked) checked.append(lbTags->item(i)->text());
  return checked;
}

int TfrmDLGTags::AddRow(const QString& tag) {
  auto* row = new QListWidgetItem(tag, lbTags);
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
  row->setCheckState(Qt::Unchecked);
  return lbTags->count() - 1;
}

bool PickTags(QWidget* owner, const QStringList& tagCloud, const QStringList& globalTags,
              QString& tags) {
  TfrmDLGTags picker(owner);
  picker.FormCreate(tagCloud, globalTags);
  // An empty piece (",," or a trailing comma) is no tag: checking it would store an empty tag.
  for (const QString& piece : tags.split(QLatin1Char(',')))
    if (!piece.trimmed().isEmpty()) picker.CheckTag(piece);
  // The pieces the picker did not know went in at the end; this puts them into sorted place.
  picker.FormCreate({}, {});
  if (picker.exec() != QDialog::Accepted) return false;
  QStringList checked;
  for (const QString& tag : picker.CheckedTags()) checked.append(AsciiUpper(tag.trimmed()));
  tags = checked.join(QLatin1Char(','));
  return true;
}
