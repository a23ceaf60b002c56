#include "dialogs/formrows.h"

#include <QDialog>
#include <QLabel>
#include <QFormLayout>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

QLabel* BoldLabel(const QString& text, QWidget* parent, const char* objectName) {
  auto* label = new QLabel(text, parent);
  if (objectName) label->setObjectName(QString::fromLatin1(objectName));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

void FixDialogSize(QDialog* dialog, int width, int height) {
  QSize needed = dialog->layout() ? dialog->layout()->totalMinimumSize() : QSize();
  needed = needed.expandedTo(dialog->minimumSizeHint());
  dialog->setFixedSize(std::max(width, needed.width()), std::max(height, needed.height()));
}

QWidget* MakeHeadedPage(const char* objectName, const QString& heading, QVBoxLayout*& layout) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(objectName));
  QLabel* title = BoldLabel(heading, page);
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  layout = new QVBoxLayout(page);
  layout->addWidget(title);
  return page;
}

void AddRow(QFormLayout* rows, const QString& caption, QWidget* control) {
  QLabel* label = BoldLabel(caption, rows->parentWidget());
  label->setBuddy(control);
  rows->addRow(label, control);
}
