#pragma once
// How the browser's two lists draw their rows: 24 pixels high, odd rows on a light grey, an
// icon 4 pixels from the left and the text 8 pixels after it.

#include <QStyledItemDelegate>

class TBrowserListDelegate : public QStyledItemDelegate {
 public:
  enum Kind { Sources, Pictures };
  TBrowserListDelegate(Kind kind, QObject* parent) : QStyledItemDelegate(parent), FKind(kind) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  Kind FKind;
};
