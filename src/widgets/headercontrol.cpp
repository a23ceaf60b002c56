/*
 * Keeps the strip's texts in a model it owns that has columns but no rows, so the column count is
 * the section count. The header view follows that model for its sections and holds their widths,
 * and the getters and setters check an index against the model first.
 */
#include "widgets/headercontrol.h"

#include <QStandardItemModel>

THeaderControl::THeaderControl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), sections_(new QStandardItemModel(0, 0, this)) {
  setModel(sections_);
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setStretchLastSection(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSectionResizeMode(QHeaderView::Interactive);
}

int THeaderControl::SectionCount() const { return sections_->columnCount(); }

void THeaderControl::SetSectionCount(int count) {
  const int old = SectionCount();
  // A negative count empties the strip. Growing from 2 to 4 blanks sections 2 and 3 below;
  // shrinking leaves that loop nothing to do.
  sections_->setColumnCount(qMax(0, count));
  // Without a text of its own a new section would show its number.
  for (int i = old; i < count; ++i) SetSectionText(i, QString());
}

int THeaderControl::AddSection(const QString& text, int width) {
  const int index = SectionCount();
  // The section has to exist first, because the text and width setters ignore an index past the
  // end.
  SetSectionCount(index + 1);
  SetSectionText(index, text);
  SetSectionWidth(index, width);
  return index;
}

bool THeaderControl::HasSection(int index) const { return index >= 0 && index < SectionCount(); }

QString THeaderControl::SectionText(int index) const {
  if (!HasSection(index)) return QString();
  return sections_->headerData(index, Qt::Horizontal, Qt::DisplayRole).toString();
}

void THeaderControl::SetSectionText(int index, const QString& text) {
  if (!HasSection(index)) return;
  sections_->setHeaderData(index, Qt::Horizontal, text, Qt::DisplayRole);
}

int THeaderControl::SectionWidth(int index) const {
  return HasSection(index) ? sectionSize(index) : 0;
}

void THeaderControl::SetSectionWidth(int index, int width) {
  if (HasSection(index)) resizeSection(index, qMax(0, width));
}

// Kept in this unit so that using the header never pulls in the meta objects of other widgets.
#include "moc_headercontrol.cpp"
