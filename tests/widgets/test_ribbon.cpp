#include "widgets/ribbon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <vector>

TEST(Ribbon, TabsHoldPanesAndSwitchPages) {
  TRibbon ribbon;
  EXPECT_EQ(ribbon.AddTab("Project"), 0);
  EXPECT_EQ(ribbon.AddTab("Tools"), 1);
  EXPECT_EQ(ribbon.AddPane(0, "File"), 0);
  EXPECT_EQ(ribbon.AddPane(0, "Edit"), 1);
  EXPECT_EQ(ribbon.AddPane(1, "Archive"), 0);
  EXPECT_EQ(ribbon.PaneCount(0), 2);
  EXPECT_EQ(ribbon.TabBar()->tabText(1), "Tools");
  ribbon.show();

  EXPECT_EQ(ribbon.ActiveTab(), 0);
  EXPECT_TRUE(ribbon.Pane(0, 1)->isVisible());
  EXPECT_FALSE(ribbon.Pane(1, 0)->isVisible());

  QSignalSpy changed(&ribbon, &TRibbon::ActiveTabChanged);
  ribbon.SetActiveTab(1);
  EXPECT_EQ(ribbon.ActiveTab(), 1);
  EXPECT_FALSE(ribbon.Pane(0, 1)->isVisible());
  EXPECT_TRUE(ribbon.Pane(1, 0)->isVisible());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

  ribbon.SetActiveTab(5);  // no such tab: stays
  EXPECT_EQ(ribbon.ActiveTab(), 1);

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

  EXPECT_EQ(large->objectName(), "actSettingsToggleQEditButton");
  EXPECT_EQ(ribbon.findChild<QToolButton*>("actFileOpenButton"), small);
  EXPECT_EQ(large->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_EQ(small->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  EXPECT_EQ(large->text(), "Toggle Quick Editor");
  EXPECT_EQ(large->toolTip(), "Show or hide the quick editor");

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
  QTest::mouseClick(small, Qt::LeftButton);
  EXPECT_EQ(triggered.count(), 1);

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
  QToolButton* plain = ribbon.AddSmallButton(0, 0, &open);
  EXPECT_EQ(split->menu(), &recent);
  EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(instant->menu(), &padMenu);
  EXPECT_EQ(instant->popupMode(), QToolButton::InstantPopup);
  EXPECT_EQ(plain->menu(), nullptr);
  EXPECT_TRUE(split->objectName().isEmpty());  // unnamed action: name left to the caller
}

TEST(Ribbon, SmallButtonsStackThreeToAColumn) {
  TRibbon ribbon;
  ribbon.AddTab("Navigation");
  ribbon.AddPane(0, "Go");
  std::vector<std::unique_ptr<QAction>> actions;
  std::vector<QToolButton*> buttons;
  for (int i = 0; i < 4; ++i) {
    actions.push_back(std::make_unique<QAction>(QString("Step %1").arg(i)));
    buttons.push_back(ribbon.AddSmallButton(0, 0, actions.back().get()));
  }
  ribbon.show();
  QApplication::processEvents();
  EXPECT_EQ(buttons[1]->x(), buttons[0]->x());
  EXPECT_EQ(buttons[2]->x(), buttons[0]->x());
  EXPECT_LT(buttons[0]->y(), buttons[1]->y());
  EXPECT_LT(buttons[1]->y(), buttons[2]->y());
  EXPECT_GT(buttons[3]->x(), buttons[0]->x());
}

TEST(Ribbon, MissingTabsAndPanesAreRefused) {
  TRibbon ribbon;
  QAction act("A");
  EXPECT_EQ(ribbon.AddPane(0, "none"), -1);
  ribbon.AddTab("T");
  EXPECT_EQ(ribbon.AddLargeButton(0, 0, &act), nullptr);
  ribbon.AddPane(0, "P");
  EXPECT_EQ(ribbon.AddSmallButton(1, 0, &act), nullptr);
  EXPECT_EQ(ribbon.AddSmallButton(0, -1, &act), nullptr);
  EXPECT_EQ(ribbon.AddSmallButton(0, 0, nullptr), nullptr);
  EXPECT_EQ(ribbon.Pane(0, 1), nullptr);
  EXPECT_NE(ribbon.AddSmallButton(0, 0, &act), nullptr);
}
