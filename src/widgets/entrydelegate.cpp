#include "widgets/entrydelegate.h"

#include <QAbstractItemView>
#include <QPalette>

void TEntryRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
  QPalette& palette = option->palette;
  if (view && !view->isEnabled()) {
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = view->palette().brush(QPalette::Active, QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, QPalette::Text, Qt::black);
    return;
  }
  if (option->state & QStyle::State_Selected) {
    // The highlight does not fade when the view loses focus: the selection is what the
    // commands act on, wherever the focus is.
    const QBrush highlight = palette.brush(QPalette::Active, QPalette::Highlight);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::HighlightedText, Qt::white);
      palette.setBrush(group, QPalette::Highlight, highlight);
    }
  }
}
