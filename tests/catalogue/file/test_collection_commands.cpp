// The section tree's click and the New command reach their routines.
#include <QAction>

#include "catalogue/window_fixture.h"

using namespace windowtest;

TEST_F(WindowTest, ClickingASectionNodeShowsItAndNewIsACommand) {
  WriteCollection();
  Form->LoadCollection(FileName);
  QTreeWidgetItem* home = Node("Home");
  Form->tvSections->setCurrentItem(home);
  // Making an item current does not emit itemClicked in Qt, so the signal is sent by hand to reach
  // the click handler. The New command below is triggered through its action, as a menu would do
  // it.
  emit Form->tvSections->itemClicked(home, 0);
  EXPECT_EQ(Form->FCurrentSection, home);
  EXPECT_EQ(Form->lvContents->Items().Count(), 1);

  QAction* fileNew = Form->action("actFileNew");
  ASSERT_NE(fileNew, nullptr);
  EXPECT_TRUE(fileNew->isEnabled());
  fileNew->trigger();
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
}
