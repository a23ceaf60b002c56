/*
 * Fills, searches and trims plain list boxes, and builds the form and tool bar around them. Rows
 * go in through AppendRow as TListRow items, whose comparison decides the order when sorting is
 * on. HoldsText and AppendMissing compare texts by the key from MatchKey, so both agree on what
 * counts as a duplicate. Tool button clicks pass through RunGuarded, titled with the caption of
 * the bar's window.
 */
#include "dialogs/listrows.h"

#include "dialogs/dialogbuttons.h"
#include "shared/textutils.h"
#include "widgets/guard.h"
#include "widgets/titlefit.h"

#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TListRow::TListRow(const QString& text) : QListWidgetItem(text) {}

bool TListRow::operator<(const QListWidgetItem& other) const {
  const QString a = text();
  const QString b = other.text();
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  // Texts equal but for case need a fixed order too: "Apple" comes before "apple" because "A" has
  // the lower code. Identical texts give false both ways, as sorting requires.
  return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList RowTexts(const QListWidget* list) {
  QStringList texts;
  texts.reserve(list->count());
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}

void SetRowTexts(QListWidget* list, const QStringList& texts) {
  // This deletes the old items, so pointers to them must not be used afterwards.
  list->clear();
  for (const QString& text : texts) AppendRow(list, text);
}

// With sorting on, the list box itself puts the row in its sorted place.
void AppendRow(QListWidget* list, const QString& text) { list->addItem(new TListRow(text)); }

namespace {

// Both sides of a comparison must go through this, or "cat" would not meet "CAT" under IgnoreCase.
QString MatchKey(const QString& text, TRowMatch match) {
  return match == TRowMatch::IgnoreCase ? AsciiUpper(text) : text;
}

}  // namespace

bool HoldsText(const QListWidget* list, const QString& text, TRowMatch match) {
  const QString key = MatchKey(text, match);
  for (int i = 0; i < list->count(); ++i)
    if (MatchKey(list->item(i)->text(), match) == key) return true;
  return false;
}

int AppendMissing(QListWidget* list, const QStringList& texts, TRowMatch match) {
  // Keys of the rows already present, gathered once so that each new text needs a lookup and not a
  // scan of the list.
  QSet<QString> held;
  held.reserve(list->count() + texts.size());
  for (int i = 0; i < list->count(); ++i) held.insert(MatchKey(list->item(i)->text(), match));
  int appended = 0;
  for (const QString& text : texts) {
    const QString key = MatchKey(text, match);
    if (held.contains(key)) continue;
    // Recording the key at once also drops repeats within `texts`: a list holding "cat", given
    // "Cat", "dog" and "DOG" with IgnoreCase, gains only "dog" and 1 is returned.
    held.insert(key);
    AppendRow(list, text);
    ++appended;
  }
  return appended;
}

int SelectedRow(const QListWidget* list) {
  const int current = list->currentRow();
  // The current row can be unselected, for instance after a Ctrl+click on it, and is -1 when there
  // is none; item() would then return null.
  if (current >= 0 && list->item(current)->isSelected()) return current;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) return i;
  return -1;
}

int SelectedCount(const QListWidget* list) {
  int count = 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) ++count;
  return count;
}

int DeleteSelectedRows(QListWidget* list) {
  int deleted = 0;
  // Runs backwards because taking a row out moves the later ones up; going forwards would skip the
  // row after each one deleted.
  for (int i = list->count() - 1; i >= 0; --i) {
    if (!list->item(i)->isSelected()) continue;
    // takeItem() gives the item up to the caller, so it has to be deleted here.
    delete list->takeItem(i);
    ++deleted;
  }
  return deleted;
}

int DeleteRowsWhere(QListWidget* list, const std::function<bool(const QString&)>& doomed) {
  int deleted = 0;
  for (int i = list->count() - 1; i >= 0; --i) {
    // Asked from the last row up while rows are being removed, so `doomed` must not change the
    // list itself.
    if (!doomed(list->item(i)->text())) continue;
    delete list->takeItem(i);
    ++deleted;
  }
  return deleted;
}

TListFormParts BuildListForm(QDialog* dialog, const char* toolBarName, const char* listName,
                             const QSize& size) {
  // The tool bar, list and panel are children of the dialog, which deletes them; the struct only
  // lends pointers.
  TListFormParts parts;
  parts.toolBar = new QToolBar(dialog);
  parts.toolBar->setObjectName(QString::fromLatin1(toolBarName));
  parts.toolBar->setIconSize(QSize(22, 22));

  parts.list = new QListWidget(dialog);
  parts.list->setObjectName(QString::fromLatin1(listName));
  parts.list->setSelectionMode(QAbstractItemView::ExtendedSelection);

  parts.buttonPanel = new QWidget(dialog);
  parts.buttonPanel->setObjectName(QStringLiteral("ButtonPanel1"));
  auto* buttons = new QVBoxLayout(parts.buttonPanel);
  buttons->setContentsMargins(0, 0, 0, 0);
  AddOkCancel(dialog, buttons, parts.btnOK, parts.btnCancel);

  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(parts.toolBar);
  // The stretch of 1 gives the list the height the tool bar and panel leave over.
  layout->addWidget(parts.list, 1);
  layout->addWidget(parts.buttonPanel);
  // Taken as given, whereas FixDialogSize would grow it to fit the contents.
  dialog->setFixedSize(size);
  return parts;
}

QToolButton* AddToolButton(QToolBar* bar, const char* name, const QIcon& icon,
                           std::function<void()> handler) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(icon);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addWidget(button);
  // The caption is read at the click, so a later change of title shows. With `bar` as context, the
  // connection ends when the bar is destroyed.
  QObject::connect(button, &QToolButton::clicked, bar, [bar, handler = std::move(handler)] {
    RunGuarded(bar->window()->windowTitle(), handler);
  });
  return button;
}

QIcon ToolIcon(const QWidget* owner, const char* themeName, int standardPixmap) {
  // `standardPixmap` must be a QStyle::StandardPixmap value, since the cast does not check it.
  return QIcon::fromTheme(QString::fromLatin1(themeName),
                          owner->style()->standardIcon(QStyle::StandardPixmap(standardPixmap)));
}

void ShowPlainMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::Information, owner->windowTitle(), text, QMessageBox::Ok, owner);
  // Must come before exec(), which returns only when the box is closed.
  FitTitle(&box);
  box.exec();
}
