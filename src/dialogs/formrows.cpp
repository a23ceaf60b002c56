/*
 * Builds the captions, rows, pages and boxes that forms are put together from, and reads or
 * replaces the rows of a drop-down. AddRow and MakeHeadedPage both take their labels from
 * BoldLabel, so a change to the caption style there reaches both. The functions keep no state:
 * what they create goes straight to the caller or into the layout given.
 */
#include "dialogs/formrows.h"

#include <QComboBox>
#include <QLineEdit>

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
  // Without a layout this starts as an invalid QSize (-1 x -1), so expandedTo() leaves the size
  // hint alone to decide.
  QSize needed = dialog->layout() ? dialog->layout()->totalMinimumSize() : QSize();
  needed = needed.expandedTo(dialog->minimumSizeHint());
  // Each side is decided by itself: 400 x 300 asked for and 450 x 200 needed gives 450 x 300.
  dialog->setFixedSize(std::max(width, needed.width()), std::max(height, needed.height()));
}

QWidget* MakeHeadedPage(const char* objectName, const QString& heading, QVBoxLayout*& layout) {
  // The page has no parent yet, so the caller owns it until it is put into a container.
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(objectName));
  QLabel* title = BoldLabel(heading, page);
  QFont big = title->font();
  // Relative to the label's own font, so the heading follows the desktop: 10 pt becomes 13 pt.
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  layout = new QVBoxLayout(page);
  layout->addWidget(title);
  return page;
}

void AddRow(QFormLayout* rows, const QString& caption, QWidget* control) {
  QLabel* label = BoldLabel(caption, rows->parentWidget());
  // With a buddy set, a "&" shortcut in the caption moves the focus to the control.
  label->setBuddy(control);
  rows->addRow(label, control);
}

QLineEdit* TextBox(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QComboBox* EditableBox(QWidget* parent, const char* name, const QStringList& rows) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(rows);
  return box;
}

void SetRows(QComboBox* box, const QStringList& rows) {
  // Clearing also drops the current row, and the first row added to an empty box becomes current,
  // so a caller that wants to keep a choice must set it again.
  box->clear();
  box->addItems(rows);
}

QStringList Rows(const QComboBox* box) {
  QStringList rows;
  for (int i = 0; i < box->count(); ++i) rows.append(box->itemText(i));
  return rows;
}
