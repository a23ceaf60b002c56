/*
 * Exercises a tabbed ribbon from building it to resizing it. Tabs hold panes and panes hold
 * buttons, each addressed by the index returned when it was added, while the buttons take their
 * text, state and clicks from a QAction. The later tests narrow the ribbon until panes fold into a
 * single menu button, and check that the commands can still be reached. They share a fixture that
 * fills one tab, and a search that walks from visible buttons down through menus. Layout results
 * are read only after the ribbon is shown or resized and pending events have run.
 */
#include "widgets/ribbon.h"
#include "support/menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <vector>

using testsupport::FoldButton;
using testsupport::Folded;

TEST(Ribbon, TabsHoldPanesAndSwitchPages) {
  TRibbon ribbon;
  EXPECT_EQ(ribbon.AddTab("Project"), 0);
  EXPECT_EQ(ribbon.AddTab("Tools"), 1);
  EXPECT_EQ(ribbon.AddPane(0, "File"), 0);
  EXPECT_EQ(ribbon.AddPane(0, "Edit"), 1);
  EXPECT_EQ(ribbon.AddPane(1, "Archive"), 0);
  EXPECT_EQ(ribbon.PaneCount(0), 2);
  EXPECT_EQ(ribbon.TabBar()->tabText(1), "Tools");
  // isVisible() is true only when the parents are shown too, so the ribbon must be shown before
  // pages can be compared.
  ribbon.show();

  EXPECT_EQ(ribbon.TabBar()->currentIndex(), 0);
  EXPECT_TRUE(ribbon.Pane(0, 1)->isVisible());
  EXPECT_FALSE(ribbon.Pane(1, 0)->isVisible());

  // The spy is attached after the tabs exist because a QTabBar also emits currentChanged when its
  // first tab is added, which would upset the count of one.
  QSignalSpy changed(ribbon.TabBar(), &QTabBar::currentChanged);
  ribbon.SetActiveTab(1);
  EXPECT_EQ(ribbon.TabBar()->currentIndex(), 1);
  EXPECT_FALSE(ribbon.Pane(0, 1)->isVisible());
  EXPECT_TRUE(ribbon.Pane(1, 0)->isVisible());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

  ribbon.SetActiveTab(5);  // no such tab: stays
  EXPECT_EQ(ribbon.TabBar()->currentIndex(), 1);

  // A pane can be hidden on its own.
  ribbon.Pane(1, 0)->hide();
  EXPECT_FALSE(ribbon.Pane(1, 0)->isVisible());
}

TEST(Ribbon, ButtonsFollowAndTriggerTheirAction) {
  TRibbon ribbon;
  const int tab = ribbon.AddTab("Home");
  const int pane = ribbon.AddPane(tab, "View");
  QAction toggle("Toggle Quick Editor");
  toggle.setObjectName("actSettingsToggleQEdit");
  toggle.setToolTip("Show or hide the quick editor");
  toggle.setCheckable(true);
  QAction open("Open");
  open.setObjectName("actFileOpen");

  QToolButton* large = ribbon.AddLargeButton(tab, pane, &toggle);
  QToolButton* small = ribbon.AddSmallButton(tab, pane, &open);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(small, nullptr);
  ribbon.show();

  // The button's name is the action's object name with Button appended, which lets findChild
  // locate it.
  EXPECT_EQ(large->objectName(), "actSettingsToggleQEditButton");
  EXPECT_EQ(ribbon.findChild<QToolButton*>("actFileOpenButton"), small);
  EXPECT_EQ(large->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_EQ(small->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  EXPECT_EQ(large->text(), "Toggle Quick Editor");
  EXPECT_EQ(large->toolTip(), "Show or hide the quick editor");

  // From here only the action is changed; the button has to follow its enabled state, check mark
  // and text.
  toggle.setEnabled(false);
  EXPECT_FALSE(large->isEnabled());
  toggle.setEnabled(true);
  toggle.setChecked(true);
  EXPECT_TRUE(large->isChecked());
  toggle.setText("Quick Editor");
  EXPECT_EQ(large->text(), "Quick Editor");

  QSignalSpy triggered(&open, &QAction::triggered);
  QTest::mouseClick(small, Qt::LeftButton);
  EXPECT_EQ(triggered.count(), 1);
  open.setEnabled(false);
  // Disabling the action disables the button, so this click adds nothing and the count stays at 1.
  QTest::mouseClick(small, Qt::LeftButton);
  EXPECT_EQ(triggered.count(), 1);

  // The action was checked above, so one click through the button must flip it back to unchecked.
  QTest::mouseClick(large, Qt::LeftButton);
  EXPECT_FALSE(toggle.isChecked());
}

TEST(Ribbon, DropDownMenusAreAttached) {
  TRibbon ribbon;
  ribbon.AddTab("Project");
  ribbon.AddPane(0, "File");
  QAction open("Open"), pad("Scratch Pad");
  QMenu recent, padMenu;
  QToolButton* split = ribbon.AddLargeButton(0, 0, &open, &recent);
  QToolButton* instant =
      ribbon.AddSmallButton(0, 0, &pad, &padMenu, QToolButton::InstantPopup);
  // This button shares its action with the split button but gets no menu, which shows that the
  // drop-down belongs to the button and not to the action.
  QToolButton* plain = ribbon.AddSmallButton(0, 0, &open);
  EXPECT_EQ(split->menu(), &recent);
  EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(instant->menu(), &padMenu);
  EXPECT_EQ(instant->popupMode(), QToolButton::InstantPopup);
  EXPECT_EQ(plain->menu(), nullptr);
  EXPECT_TRUE(split->objectName().isEmpty());  // unnamed action: name left to the caller
  // A button that only opens a menu, showing the menu's own action, keeps both.
  QMenu reports;
  reports.setTitle("Reports");
  QToolButton* menuOnly = ribbon.AddLargeButton(0, 0, reports.menuAction(), &reports,
                                                QToolButton::InstantPopup);
  ASSERT_NE(menuOnly->defaultAction(), nullptr);
  EXPECT_EQ(menuOnly->defaultAction()->menu(), &reports);
  EXPECT_EQ(menuOnly->text(), "Reports");
}

TEST(Ribbon, SmallButtonsStackThreeToAColumn) {
  TRibbon ribbon;
  ribbon.AddTab("Navigation");
  ribbon.AddPane(0, "Go");
  // The buttons refer to these actions by address. Holding them through unique_ptr keeps each
  // action in place while the vector grows.
  std::vector<std::unique_ptr<QAction>> actions;
  std::vector<QToolButton*> buttons;
  for (int i = 0; i < 4; ++i) {
    actions.push_back(std::make_unique<QAction>(QString("Step %1").arg(i)));
    buttons.push_back(ribbon.AddSmallButton(0, 0, actions.back().get()));
  }
  ribbon.show();
  // Positions are settled by the layout, so pending events are run before any coordinate is read.
  QApplication::processEvents();
  EXPECT_EQ(buttons[1]->x(), buttons[0]->x());
  EXPECT_EQ(buttons[2]->x(), buttons[0]->x());
  EXPECT_LT(buttons[0]->y(), buttons[1]->y());
  EXPECT_LT(buttons[1]->y(), buttons[2]->y());
  // Steps 0, 1 and 2 fill the first column from top to bottom, and step 3 starts the next column
  // to the right.
  EXPECT_GT(buttons[3]->x(), buttons[0]->x());
}

TEST(Ribbon, MissingTabsAndPanesAreRefused) {
  TRibbon ribbon;
  QAction act("A");
  EXPECT_EQ(ribbon.AddPane(0, "none"), -1);
  ribbon.AddTab("T");
  // Tab 0 exists by now but has no pane, so pane index 0 is still out of range. Refused buttons
  // come back as null, a refused pane as -1.
  EXPECT_EQ(ribbon.AddLargeButton(0, 0, &act), nullptr);
  ribbon.AddPane(0, "P");
  EXPECT_EQ(ribbon.AddSmallButton(1, 0, &act), nullptr);
  EXPECT_EQ(ribbon.AddSmallButton(0, -1, &act), nullptr);
  EXPECT_EQ(ribbon.AddSmallButton(0, 0, nullptr), nullptr);
  EXPECT_EQ(ribbon.Pane(0, 1), nullptr);
  // The same action is accepted at a valid position, so the refusals above left the pane usable.
  EXPECT_NE(ribbon.AddSmallButton(0, 0, &act), nullptr);
}

namespace {

// Every action a person can reach from the ribbon's shown buttons, through their menus and
// sub-menus as deep as they go.
QSet<QAction*> Reachable(const TRibbon& ribbon, int tab) {
  QSet<QAction*> found;
  std::vector<QMenu*> menus;
  for (int pane = 0; pane < ribbon.PaneCount(tab); ++pane) {
    if (!ribbon.Pane(tab, pane)->isVisible()) continue;
    for (QToolButton* button : ribbon.Pane(tab, pane)->findChildren<QToolButton*>()) {
      // Buttons that folding has hidden are skipped, so their commands count only if a visible
      // button's menu offers them.
      if (!button->isVisible()) continue;
      QAction* face = button->defaultAction();
      if (face) found.insert(face);
      if (button->menu()) menus.push_back(button->menu());
      // A menu can hang on the button or on its action. Both are queued; a menu queued twice costs
      // a repeat walk but adds nothing to the set.
      if (face && face->menu()) menus.push_back(face->menu());
    }
  }
  while (!menus.empty()) {
    QMenu* menu = menus.back();
    menus.pop_back();
    for (QAction* item : menu->actions()) {
      // The check must come before the insert below, or every sub-menu would look already visited
      // and never be opened. It also ends the walk if menus refer back to each other.
      if (item->menu() && !found.contains(item)) menus.push_back(item->menu());
      found.insert(item);
    }
  }
  return found;
}

// A page of five panes: large and small buttons, a split button with a drop-down, and a
// button that only opens its menu.
struct FoldingRibbon {
  TRibbon ribbon;
  // Owns the actions made by Act; commands and first only point at them.
  std::vector<std::unique_ptr<QAction>> actions;
  QMenu recent, extra;
  std::vector<QAction*> commands;  // what must stay reachable
  QAction* first = nullptr;        // the split button's command

  // Makes an action and records it as one that must stay reachable. The returned pointer stays
  // valid as more are added, because the vector moves the owning pointers and not the actions.
  QAction* Act(const QString& text) {
    actions.push_back(std::make_unique<QAction>(text));
    commands.push_back(actions.back().get());
    return actions.back().get();
  }

  // Each of the five panes gets one large and four small buttons, 25 commands. The two menu
  // entries and the Extras action bring the list to 28.
  FoldingRibbon() {
    extra.setTitle("Extras");
    recent.addAction(Act("Recent collection one"));
    extra.addAction(Act("Extra command"));
    ribbon.AddTab("Home");
    for (int p = 0; p < 5; ++p) {
      const int pane = ribbon.AddPane(0, QString("Pane %1").arg(p));
      QAction* large = Act(QString("Large command %1").arg(p));
      if (p == 0) first = large;
      ribbon.AddLargeButton(0, pane, large, p == 0 ? &recent : nullptr);
      for (int s = 0; s < 4; ++s)
        ribbon.AddSmallButton(0, pane, Act(QString("Small command %1.%2").arg(p).arg(s)));
    }
    ribbon.AddLargeButton(0, 4, extra.menuAction(), &extra, QToolButton::InstantPopup);
    // This action belongs to its menu, so it is listed directly instead of being made through Act.
    commands.push_back(extra.menuAction());
  }
};

}  // namespace

TEST(Ribbon, PanesFoldFromTheRightAndKeepEveryCommandReachable) {
  FoldingRibbon r;
  TRibbon& ribbon = r.ribbon;
  // The size hint is taken as the width at which no pane has to fold.
  const int full = ribbon.sizeHint().width();
  ribbon.resize(full, ribbon.sizeHint().height());
  ribbon.show();
  QApplication::processEvents();
  for (int p = 0; p < 5; ++p) EXPECT_FALSE(Folded(ribbon.Pane(0, p))) << p;

  // Narrower than the minimum, half way, just short of full, and back to full width.
  const int narrowest = ribbon.minimumSizeHint().width();
  EXPECT_LT(narrowest, full / 2);
  // The widths rise from the narrowest back to full, so this covers panes opening again as well as
  // folding. The check above keeps the half-way width clear of the narrowest.
  for (int width : {narrowest, full / 2, full - 10, full}) {
    ribbon.resize(width, ribbon.height());
    QApplication::processEvents();
    bool seenFolded = false;
    int rightEdge = 0;
    for (int p = 0; p < 5; ++p) {
      // Once a pane is folded, every pane right of it is too.
      if (seenFolded) {
        EXPECT_TRUE(Folded(ribbon.Pane(0, p))) << width << " pane " << p;
      }
      seenFolded = seenFolded || Folded(ribbon.Pane(0, p));
      // Each pane has a fold button in either state, and it shows exactly while the pane is
      // folded.
      EXPECT_EQ(FoldButton(ribbon.Pane(0, p))->isVisible(), Folded(ribbon.Pane(0, p)));
      rightEdge = std::max(rightEdge, ribbon.Pane(0, p)->geometry().right());
    }
    EXPECT_LE(rightEdge, width) << width;  // the shown panes fit
    // Ten pixels short of full must already fold a pane, while full width must fold none.
    EXPECT_EQ(seenFolded, width < full) << width;
    const QSet<QAction*> reachable = Reachable(ribbon, 0);
    for (QAction* command : r.commands)
      EXPECT_TRUE(reachable.contains(command)) << width << " " << command->text().toStdString();
  }
  // The loop ended at full width, so the ribbon is narrowed again to get all five panes folded.
  ribbon.resize(narrowest, ribbon.height());
  QApplication::processEvents();
  for (int p = 0; p < 5; ++p) EXPECT_TRUE(Folded(ribbon.Pane(0, p))) << p;

  // A folded pane's button is named after the pane; its menu triggers the commands themselves.
  QToolButton* folded = FoldButton(ribbon.Pane(0, 0));
  EXPECT_EQ(folded->text(), "Pane 0");
  EXPECT_EQ(folded->popupMode(), QToolButton::InstantPopup);
  QSignalSpy triggered(r.first, &QAction::triggered);
  // The menu must hold the very same QAction, not a copy, so that its enabled state and its
  // connections still apply.
  ASSERT_TRUE(folded->menu()->actions().contains(r.first));
  r.first->trigger();
  EXPECT_EQ(triggered.count(), 1);
  // The split button's drop-down becomes a sub-menu under the button's text; a titled menu
  // keeps its title; no drop-down is offered twice.
  QStringList items;
  for (QAction* item : folded->menu()->actions())
    if (item->menu() == &r.recent) items << item->text();
  // Comparing the whole list checks the label and also that the drop-down appears once. The menu
  // has no title of its own, so the text has to come from the button.
  EXPECT_EQ(items, QStringList{"Large command 0"});
  int extras = 0;
  // The Extras menu hangs on its button twice, as the button's menu and as its action's menu, so a
  // plain copy of both would list it twice.
  for (QAction* item : FoldButton(ribbon.Pane(0, 4))->menu()->actions())
    extras += item->menu() == &r.extra;
  EXPECT_EQ(extras, 1);
}

TEST(Ribbon, AHiddenPaneTakesNoRoomAndStaysHidden) {
  FoldingRibbon r;
  TRibbon& ribbon = r.ribbon;
  const int full = ribbon.sizeHint().width();
  ribbon.Pane(0, 1)->hide();
  ribbon.resize(full, ribbon.sizeHint().height());
  ribbon.show();
  QApplication::processEvents();
  // The room of the hidden pane lets the others stay unfolded a little narrower.
  ribbon.resize(full - ribbon.Pane(0, 1)->sizeHint().width() + 1, ribbon.height());
  QApplication::processEvents();
  EXPECT_FALSE(ribbon.Pane(0, 1)->isVisible());
  for (int p : {0, 2, 3, 4}) EXPECT_FALSE(Folded(ribbon.Pane(0, p))) << p;
  ribbon.resize(ribbon.minimumSizeHint().width(), ribbon.height());
  QApplication::processEvents();
  // Folding changes what a pane shows but must not bring back one the caller has hidden. Pane 4,
  // by contrast, stays visible even at the minimum width.
  EXPECT_FALSE(ribbon.Pane(0, 1)->isVisible());
  EXPECT_TRUE(ribbon.Pane(0, 4)->isVisible());
}
