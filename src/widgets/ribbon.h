#pragma once
// A ribbon tool bar: tabs, each holding panes (a group of buttons with its caption below), each
// pane holding large buttons (icon above text) and small buttons (icon beside text, three to a
// column). Every button shows and triggers one QAction, so text, hint, enabled and checked
// state stay the action's; a button may also drop down a menu.
// When the ribbon is narrower than a page's panes, panes fold from the right into one drop-down
// button each, whose menu holds the pane's commands, so every command stays reachable however
// narrow the window gets.

#include <QToolButton>
#include <QWidget>

#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

class TRibbon : public QWidget {
  Q_OBJECT
 public:
  explicit TRibbon(QWidget* parent = nullptr);

  // Each returns the new index, or -1 when the tab does not exist.
  int AddTab(const QString& caption);
  int AddPane(int tab, const QString& caption);

  // MenuButtonPopup keeps the action on the button's face and the menu on its arrow;
  // InstantPopup is for buttons that only open their menu. The button's object name is the
  // action's followed by "Button" (change it on the returned button when needed).
  // nullptr when the tab or pane does not exist.
  QToolButton* AddLargeButton(int tab, int pane, QAction* action, QMenu* dropDown = nullptr,
                              QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
  QToolButton* AddSmallButton(int tab, int pane, QAction* action, QMenu* dropDown = nullptr,
                              QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);

  int TabCount() const;
  int PaneCount(int tab) const;
  // The pane as it sits on its page, folded or not, e.g. to hide a pane; nullptr when absent.
  QWidget* Pane(int tab, int pane) const;
  QTabBar* TabBar() const { return tabs_; }

  void SetActiveTab(int tab);

  // The narrowest useful width is that of the widest page with every pane folded.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct PaneParts {
    QWidget* holder = nullptr;        // what the page lays out: the frame or the fold button
    QWidget* frame = nullptr;         // the unfolded pane: buttons and caption
    QToolButton* folded = nullptr;    // the folded pane
    QMenu* menu = nullptr;            // the folded pane's commands
    QHBoxLayout* columns = nullptr;
    QVBoxLayout* smallColumn = nullptr;  // the column small buttons are filling, if any
    int smallInColumn = 0;
  };
  struct Page {
    QWidget* widget = nullptr;
    QHBoxLayout* panes = nullptr;
    std::vector<PaneParts> paneParts;
  };

  bool HasPane(int tab, int pane) const;  // a missing tab has no panes
  PaneParts* FindPane(int tab, int pane);
  QToolButton* MakeButton(PaneParts& pane, QAction* action, QMenu* dropDown,
                          QToolButton::ToolButtonPopupMode mode, bool large);
  static void AddToFoldMenu(PaneParts& pane, QAction* action, QMenu* dropDown);
  static void SetFolded(PaneParts& pane, bool folded);
  // Folds panes from the right of each page until the page fits the ribbon's width, and
  // unfolds them again as room comes back.
  void FitPanes();
  int PageWidth(const Page& page, int foldedFrom) const;  // panes from `foldedFrom` on folded

  QTabBar* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::vector<Page> pageList_;
};
