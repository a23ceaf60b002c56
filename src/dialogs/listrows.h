#pragma once
// Rows of the plain list boxes that the list, scratch pad and favourites managers edit, and
// the small pieces their tool bars share.
//
// Two rules decide whether a list "holds" a text already: texts such as keywords compare
// ignoring case (ASCII letters), file paths compare exactly, as file names do here.

#include <QIcon>
#include <QListWidgetItem>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

enum class TRowMatch { IgnoreCase, Exact };

// A list-box row that sorts by its text ignoring case (exact order breaks ties), so a sorted
// list reads "apple, Banana, cherry" as a person expects.
class TListRow : public QListWidgetItem {
 public:
  explicit TListRow(const QString& text);
  bool operator<(const QListWidgetItem& other) const override;
};

QStringList RowTexts(const QListWidget* list);
void SetRowTexts(QListWidget* list, const QStringList& texts);
void AppendRow(QListWidget* list, const QString& text);
bool HoldsText(const QListWidget* list, const QString& text, TRowMatch match);
// Appends each text the list does not hold yet, in order (a text repeated in `texts` goes in
// once). Returns how many were appended.
int AppendMissing(QListWidget* list, const QStringList& texts, TRowMatch match);

// The row the edit commands work on: the current row when it is selected, else the first
// selected row; -1 when no row is selected.
int SelectedRow(const QListWidget* list);
int SelectedCount(const QListWidget* list);
// Deletes, from the last row to the first, the rows that are selected or, with `doomed`, the
// rows whose text it accepts. Returns how many went.
int DeleteSelectedRows(QListWidget* list);
int DeleteRowsWhere(QListWidget* list, const std::function<bool(const QString&)>& doomed);

// The form of the three list managers: an icon-only tool bar above a list box (several rows
// selectable) and the panel "ButtonPanel1" with OK and Cancel, in a fixed-size dialog.
struct TListFormParts {
  QToolBar* toolBar = nullptr;
  QListWidget* list = nullptr;
  QWidget* buttonPanel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
TListFormParts BuildListForm(QDialog* dialog, const char* toolBarName, const char* listName,
                             const QSize& size);

// An icon-only tool button on `bar`; a click runs `handler` through the command guard, which
// shows an error (a list file that cannot be read or written) under the owner's caption.
QToolButton* AddToolButton(QToolBar* bar, const char* name, const QIcon& icon,
                           std::function<void()> handler);
// A theme icon, or the style's picture where the theme has none.
QIcon ToolIcon(const QWidget* owner, const char* themeName, int standardPixmap);

// The plain information box, titled with the owner's caption.
void ShowPlainMessage(QWidget* owner, const QString& text);
