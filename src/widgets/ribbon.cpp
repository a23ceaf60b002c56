#include "widgets/ribbon.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kSmallPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kPageMargin = 2;
constexpr int kPaneSpacing = 2;
}  // namespace

TRibbon::TRibbon(QWidget* parent) : QWidget(parent) {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("ribbonTabs");
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName("ribbonPages");

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(tabs_);
  outer->addWidget(pages_);

  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (tab >= 0) pages_->setCurrentIndex(tab);
  });
  // The pages' own minimum widths would hold the window at the widest page's full width;
  // folding panes is what keeps a page within the ribbon instead (minimumSizeHint).
  pages_->setMinimumWidth(1);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TRibbon::AddTab(const QString& caption) {
  Page page;
  page.widget = new QWidget(pages_);
  page.panes = new QHBoxLayout(page.widget);
  page.panes->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  page.panes->setSpacing(kPaneSpacing);
  page.panes->addStretch(1);
  pages_->addWidget(page.widget);
  pageList_.push_back(std::move(page));
  // Adding the first tab makes it current; the page must exist before that signal.
  return tabs_->addTab(caption);
}

int TRibbon::AddPane(int tab, const QString& caption) {
  if (tab < 0 || tab >= TabCount()) return -1;
  Page& page = pageList_[tab];

  // The page lays out a holder that shows either the unfolded frame or the fold button.
  auto* holder = new QWidget(page.widget);
  auto* holderRow = new QHBoxLayout(holder);
  holderRow->setContentsMargins(0, 0, 0, 0);
  holderRow->setSpacing(0);

  auto* frame = new QFrame(holder);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* body = new QVBoxLayout(frame);
  body->setContentsMargins(3, 3, 3, 1);
  body->setSpacing(1);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(2);
  body->addLayout(columns, 1);
  auto* label = new QLabel(caption, frame);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  label->setEnabled(false);  // the greyed look of a group caption
  body->addWidget(label);

  auto* menu = new QMenu(holder);
  menu->setTitle(caption);
  auto* folded = new QToolButton(holder);
  folded->setText(caption);
  folded->setToolTip(caption);
  folded->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  folded->setIconSize(QSize(kLargeIcon, kLargeIcon));
  folded->setPopupMode(QToolButton::InstantPopup);
  folded->setMenu(menu);
  folded->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  folded->hide();
  holderRow->addWidget(frame);
  holderRow->addWidget(folded);

  // Keep the stretch last so panes stay packed to the left.
  page.panes->insertWidget(page.panes->count() - 1, holder);
  PaneParts parts;
  parts.holder = holder;
  parts.frame = frame;
  parts.folded = folded;
  parts.menu = menu;
  parts.columns = columns;
  page.paneParts.push_back(parts);
  return static_cast<int>(page.paneParts.size()) - 1;
}

bool TRibbon::HasPane(int tab, int pane) const { return pane >= 0 && pane < PaneCount(tab); }

TRibbon::PaneParts* TRibbon::FindPane(int tab, int pane) {
  return HasPane(tab, pane) ? &pageList_[tab].paneParts[pane] : nullptr;
}

QToolButton* TRibbon::MakeButton(PaneParts& pane, QAction* action, QMenu* dropDown,
                                 QToolButton::ToolButtonPopupMode mode, bool large) {
  auto* button = new QToolButton(pane.frame);
  button->setDefaultAction(action);
  if (!action->objectName().isEmpty()) button->setObjectName(action->objectName() + "Button");
  button->setAutoRaise(true);
  button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
  const int icon = large ? kLargeIcon : kSmallIcon;
  button->setIconSize(QSize(icon, icon));
  if (dropDown) {
    // A button that only opens its menu carries the menu's own action, which brings the menu
    // along; attaching the menu again would re-add that action and drop it from the button.
    if (action != dropDown->menuAction()) button->setMenu(dropDown);
    button->setPopupMode(mode);
  }
  AddToFoldMenu(pane, action, dropDown);
  if (pane.folded->icon().isNull()) pane.folded->setIcon(action->icon());
  return button;
}

// The folded pane's menu offers what the buttons offer: each command, and each drop-down as a
// sub-menu (named after its button when the menu has no title of its own), once per pane.
void TRibbon::AddToFoldMenu(PaneParts& pane, QAction* action, QMenu* dropDown) {
  const QList<QAction*> present = pane.menu->actions();
  const auto holds = [&present](QMenu* menu) {
    return std::any_of(present.begin(), present.end(), [menu](QAction* item) {
      return item == menu->menuAction() || item->menu() == menu;
    });
  };
  if (dropDown && action == dropDown->menuAction()) {
    if (!holds(dropDown)) pane.menu->addAction(action);
    return;
  }
  if (!present.contains(action)) pane.menu->addAction(action);
  if (!dropDown || holds(dropDown)) return;
  if (!dropDown->title().isEmpty()) {
    pane.menu->addAction(dropDown->menuAction());
    return;
  }
  auto* sub = new QAction(action->text(), pane.menu);
  sub->setIcon(action->icon());
  sub->setMenu(dropDown);
  pane.menu->addAction(sub);
}

void TRibbon::SetFolded(PaneParts& pane, bool folded) {
  if (pane.frame->isHidden() == folded) return;
  // A folded pane keeps the height of its frame, so the ribbon does not jump as panes fold.
  pane.holder->setMinimumHeight(folded ? pane.frame->sizeHint().height() : 0);
  pane.frame->setHidden(folded);
  pane.folded->setVisible(folded);
}

int TRibbon::PageWidth(const Page& page, int foldedFrom) const {
  int width = 2 * kPageMargin;
  int shown = 0;
  for (int i = 0; i < static_cast<int>(page.paneParts.size()); ++i) {
    const PaneParts& pane = page.paneParts[i];
    if (pane.holder->isHidden()) continue;  // a pane its owner hid takes no room
    width += (i >= foldedFrom ? pane.folded : pane.frame)->sizeHint().width();
    ++shown;
  }
  return width + kPaneSpacing * std::max(0, shown - 1);
}

void TRibbon::FitPanes() {
  const int room = width();
  for (Page& page : pageList_) {
    int foldedFrom = static_cast<int>(page.paneParts.size());
    while (foldedFrom > 0 && PageWidth(page, foldedFrom) > room) --foldedFrom;
    for (int i = 0; i < static_cast<int>(page.paneParts.size()); ++i)
      SetFolded(page.paneParts[i], i >= foldedFrom);
  }
}

QSize TRibbon::minimumSizeHint() const {
  int width = tabs_->minimumSizeHint().width();
  for (const Page& page : pageList_) width = std::max(width, PageWidth(page, 0));
  return QSize(width, QWidget::minimumSizeHint().height());
}

void TRibbon::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPanes();
}

bool TRibbon::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // A button's text or a pane's contents changed size: the pages may need to fold differently.
  if (event->type() == QEvent::LayoutRequest) FitPanes();
  return handled;
}

QToolButton* TRibbon::AddLargeButton(int tab, int pane, QAction* action, QMenu* dropDown,
                                     QToolButton::ToolButtonPopupMode mode) {
  PaneParts* parts = FindPane(tab, pane);
  if (!parts || !action) return nullptr;
  QToolButton* button = MakeButton(*parts, action, dropDown, mode, true);
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  parts->columns->addWidget(button);
  parts->smallColumn = nullptr;  // small buttons after a large one start a new column
  return button;
}

QToolButton* TRibbon::AddSmallButton(int tab, int pane, QAction* action, QMenu* dropDown,
                                     QToolButton::ToolButtonPopupMode mode) {
  PaneParts* parts = FindPane(tab, pane);
  if (!parts || !action) return nullptr;
  if (!parts->smallColumn || parts->smallInColumn >= kSmallPerColumn) {
    parts->smallColumn = new QVBoxLayout;
    parts->smallColumn->setSpacing(0);
    parts->smallColumn->addStretch(1);
    parts->columns->addLayout(parts->smallColumn);
    parts->smallInColumn = 0;
  }
  QToolButton* button = MakeButton(*parts, action, dropDown, mode, false);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  parts->smallColumn->insertWidget(parts->smallInColumn++, button);
  return button;
}

int TRibbon::TabCount() const { return static_cast<int>(pageList_.size()); }

int TRibbon::PaneCount(int tab) const {
  if (tab < 0 || tab >= TabCount()) return 0;
  return static_cast<int>(pageList_[tab].paneParts.size());
}

QWidget* TRibbon::Pane(int tab, int pane) const {
  return HasPane(tab, pane) ? pageList_[tab].paneParts[pane].holder : nullptr;
}

void TRibbon::SetActiveTab(int tab) {
  if (tab >= 0 && tab < TabCount()) tabs_->setCurrentIndex(tab);
}

// Kept in this unit so that using the ribbon never pulls in the meta objects of other widgets.
#include "moc_ribbon.cpp"
