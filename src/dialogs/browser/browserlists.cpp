/*
 * Paints list rows entirely by hand, fixed height first, then background, icon and text, without
 * calling the base class's paint, so check marks or focus frames would have to be drawn here.
 */
#include "dialogs/browser/browserlists.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int kRowHeight = 24;
constexpr int kIconSize = 16;
}  // namespace

QSize TBrowserListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

void TBrowserListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const QRect r = option.rect;
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  // Selection wins over striping; rows count from 0, so the second row is the first grey one.
  const QColor back = selected ? option.palette.color(QPalette::Highlight)
                      : index.row() % 2 ? QColor(0xF6, 0xF6, 0xF6)
                                        : option.palette.color(QPalette::Base);
  painter->fillRect(r, back);

  QStyle::StandardPixmap icon = QStyle::SP_FileIcon;
  // Rows 0 and 1 are the fixed bookmarks and scratch pad entries in a collection; sections follow
  // from row 2.
  if (FKind == Sources)
    icon = index.row() == 0 ? QStyle::SP_DialogYesButton
           : index.row() == 1 ? QStyle::SP_FileDialogDetailedView
                              : QStyle::SP_DirIcon;
  const QRect iconRect(r.left() + 4, r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize);
  QApplication::style()->standardIcon(icon).paint(painter, iconRect);

  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  // QRect::right() is left + width - 1, hence the + 1: in a row spanning 0 to 199 the icon covers
  // 4 to 19 and the text 28 to 199.
  const QRect textRect(iconRect.right() + 1 + 8, r.top(), r.right() - iconRect.right() - 8, r.height());
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}
