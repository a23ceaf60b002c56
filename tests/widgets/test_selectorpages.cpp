#include "widgets/selectorpages.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

// Nodes carry their page numbers, children included; a page may have no node, so a node's page
// is the number it carries, not its place in the tree.
TEST(SelectorPages, ClickingANodeShowsThePageItCarries) {
  TSelectorPages selector;
  auto* pageA = new QWidget;
  auto* hidden = new QWidget;
  auto* pageB = new QWidget;
  auto* pageC = new QWidget;
  QTreeWidgetItem* a = selector.AddPage("General", pageA);
  EXPECT_EQ(selector.AddPage(QString(), hidden), nullptr);
  QTreeWidgetItem* b = selector.AddPage("Defaults", pageB, a);
  QTreeWidgetItem* c = selector.AddPage("Scanning", pageC);
  EXPECT_EQ(TSelectorPages::StateIndex(a), 0);
  EXPECT_EQ(TSelectorPages::StateIndex(b), 2);
  EXPECT_EQ(TSelectorPages::StateIndex(c), 3);
  EXPECT_EQ(selector.Node(1), b);
  EXPECT_EQ(selector.Node(3), nullptr);
  EXPECT_EQ(selector.tvSelector->topLevelItemCount(), 2);
  EXPECT_FALSE(selector.tvSelector->rootIsDecorated());
  EXPECT_EQ(selector.tvSelector->font().pixelSize(), 16);

  selector.resize(500, 300);
  selector.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
  QSignalSpy clicks(&selector, &TSelectorPages::NodeClicked);
  for (QTreeWidgetItem* node : {c, b, b}) {
    const QRect box = selector.tvSelector->visualItemRect(node);
    QTest::mouseClick(selector.tvSelector->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(selector.nbSelector->currentIndex(), TSelectorPages::StateIndex(node));
  }
  // Clicking the selected node again is reported too.
  EXPECT_GE(clicks.size(), 3);
  EXPECT_EQ(clicks.last().at(1).toInt(), 2);

  selector.SelectNode(a);
  EXPECT_EQ(selector.nbSelector->currentWidget(), pageA);
  EXPECT_EQ(selector.tvSelector->currentItem(), a);
}
