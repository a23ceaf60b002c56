#include "widgets/selectorpages.h"
#include "support/modal.h"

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
  auto* tree = testsupport::child<QTreeWidget>(&selector, "tvSelector");
  auto* book = testsupport::child<QStackedWidget>(&selector, "nbSelector");
  EXPECT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_FALSE(tree->rootIsDecorated());
  EXPECT_EQ(tree->font().pixelSize(), 16);

  selector.resize(500, 300);
  selector.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
  QSignalSpy clicks(&selector, &TSelectorPages::NodeClicked);
  for (QTreeWidgetItem* node : {c, b, b}) {
    const QRect box = tree->visualItemRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(book->currentIndex(), TSelectorPages::StateIndex(node));
  }
  // Clicking the selected node again is reported too.
  EXPECT_GE(clicks.size(), 3);
  EXPECT_EQ(clicks.last().at(1).toInt(), 2);

  selector.SelectNode(a);
  EXPECT_EQ(book->currentWidget(), pageA);
  EXPECT_EQ(tree->currentItem(), a);
}
