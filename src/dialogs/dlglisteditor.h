#pragma once
// What the list manager and the scratch pad manager share: the form (tool bar, list box, OK
// and Cancel) and the commands that work alike in both (delete, clear, move up and down).
// Each manager adds its tool-bar buttons, the shared ones included, in its own order.

#include "dialogs/listrows.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;

class TListEditorForm : public QDialog {
  Q_OBJECT
 public:
  QStringList Items() const;
  void SetItems(const QStringList& items);

 protected:
  // The shared buttons' handlers.
  void ToolButton5Click();   // delete the selected rows
  void ToolButton7Click();   // clear
  void ToolButton11Click();  // move up
  void ToolButton12Click();  // move down

  TListEditorForm(const char* objectName, const QString& caption, TRowMatch match,
                  QWidget* parent);

  struct ToolButtonSpec {
    QToolButton*& button;
    const char* name;
    const char* themeIcon;
    int standardPixmap;  // QStyle::StandardPixmap where the theme has no icon
    std::function<void()> handler;
  };
  void AddToolButtons(std::initializer_list<ToolButtonSpec> buttons);

  // Lasting sorting: while on, new and edited rows fall into their sorted place.
  void SetSorted(bool sorted);
  bool Holds(const QString& text) const;
  int AppendMissing(const QStringList& texts);

  // The form's controls, which each manager's own buttons work on.
  QToolBar* ToolBar1 = nullptr;
  QListWidget* lbList = nullptr;
  QWidget* ButtonPanel1 = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QToolButton* ToolButton7 = nullptr;
  QToolButton* ToolButton11 = nullptr;
  QToolButton* ToolButton12 = nullptr;

 private:
  void MoveSelected(int step);

  TRowMatch FMatch;
};
