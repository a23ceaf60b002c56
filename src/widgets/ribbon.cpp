#include "widgets/ribbon.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int kSmallPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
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
    emit ActiveTabChanged(tab);
  });
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TRibbon::AddTab(const QString& caption) {
  Page page;
  page.widget = new QWidget(pages_);
  page.panes = new QHBoxLayout(page.widget);
  page.panes->setContentsMargins(2, 2, 2, 2);
  page.panes->setSpacing(2);
  page.panes->addStretch(1);
  pages_->addWidget(page.widget);
  pageList_.push_back(std::move(page));
  // Adding the first tab makes it current; the page must exist before that signal.
  return tabs_->addTab(caption);
}

int TRibbon::AddPane(int tab, const QString& caption) {
  if (tab < 0 || tab >= TabCount()) return -1;
  Page& page = pageList_[tab];

  auto* frame = new QFrame(page.widget);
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

  // Keep the stretch last so panes stay packed to the left.
  page.panes->insertWidget(page.panes->count() - 1, frame);
  page.paneParts.push_back(PaneParts{frame, columns, nullptr, 0});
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
    button->setMenu(dropDown);
    button->setPopupMode(mode);
  }
  return button;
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
  return HasPane(tab, pane) ? pageList_[tab].paneParts[pane].frame : nullptr;
}

void TRibbon::SetActiveTab(int tab) {
  if (tab >= 0 && tab < TabCount()) tabs_->setCurrentIndex(tab);
}

int TRibbon::ActiveTab() const { return tabs_->currentIndex(); }

// Kept in this unit so that using the ribbon never pulls in the meta objects of other widgets.
#include "moc_ribbon.cpp"
