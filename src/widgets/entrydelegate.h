#pragma once
// Draws entry rows: selected rows white on the highlight colour whatever their own colours, and
// every row black on the button face while its view is disabled (busy commands).

#include <QStyledItemDelegate>

class TEntryRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
