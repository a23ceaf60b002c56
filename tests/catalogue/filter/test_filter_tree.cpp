// The filter tree's fixed nodes and what a build puts under them.
#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

#include "catalogue/filter/filter_tree.h"
#include "catalogue/section/section_util.h"
#include "catalogue/window_fixture.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// Checks the filter tree itself: the nodes that exist before any collection is opened, and the
// lists that a build hangs under them. BuildFilter gathers the distinct values of the loaded
// entries, sorts them under their roots and writes the count into the root's caption; ClearFilter
// takes the lists away and leaves the fixed nodes. Loading a collection already builds the tree,
// so tests that change rows afterwards need another build before the tree shows it.
class FilterTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(FilterCollection());
    ASSERT_EQ(Form->lvAll->Items().Count(), kFilterEntries);
  }
};

// Works on a bare window without a collection, so only the nodes made by the constructor are
// there.
TEST(FilterTree, FixedNodesInOrderWithImagesAndCodes) {
  TfrmMain form(kImageVariant);
  const struct {
    const char* text;
    const char* parent;
    int image, code;
  } expected[] = {
      {"<All>", "", 0, -1000},         {"<Favorite Images>", "", 7, -4000},
      {"<Filtered>", "", 10, -3000},   {"<Section>", "", 2, -2000},
      {"Featured", "", 15, 1000},      {"Keywords", "", 14, 2000},
      {"Publisher", "", 16, 3000},     {"Tags", "", 13, 4000},
      {"Rating", "", 18, 5000},        {"Low", "Rating", 19, 5001},
      {"Medium", "Rating", 20, 5002},  {"High", "Rating", 21, 5003},
      {"Unrated", "Rating", 23, 5004},
  };
  int position = 0;
  for (const auto& e : expected) {
    // Positions count children right after their parent: Rating is 8, Low 9 and Unrated 12.
    QTreeWidgetItem* node = FilterNodeAt(form.tvFilter, position++);
    ASSERT_NE(node, nullptr) << e.text;
    EXPECT_EQ(node->text(0), e.text);
    // A top-level node gives a null QString, which compares equal to the "" in the table.
    EXPECT_EQ(node->parent() ? node->parent()->text(0) : QString(), e.parent) << e.text;
    EXPECT_EQ(NodeImageIndex(node), e.image) << e.text;
    EXPECT_EQ(node->data(0, kNodeSelectedIndexRole).toInt(), e.image) << e.text;
    EXPECT_EQ(NodeStateIndex(node), e.code) << e.text;
    // The lookup goes by the code kept as state index and reaches children as well, such as 5001
    // for Low.
    EXPECT_EQ(form.FilterPane().FindFilterRoot(e.code), node) << e.text;
    EXPECT_FALSE(node->icon(0).isNull()) << e.text;
  }
  // After the loop the position is 13, one past the last node, so an extra node would be noticed
  // here.
  EXPECT_EQ(FilterNodeAt(form.tvFilter, position), nullptr);
  EXPECT_EQ(form.FilterPane().FindFilterRoot(12345), nullptr);
  EXPECT_TRUE(form.FilterPane().FindFilterRoot(kFilterRating)->isExpanded());
}

TEST_F(FilterTest, BuildListsEveryValueOnceSortedWithCounts) {
  Form->FilterPane().BuildFilter();
  EXPECT_EQ(Form->StatusText(), "Filter Built! Use Filter Tab to Explore!");

  QTreeWidgetItem* sections = Root("<Section");
  // The count becomes part of the caption, which is why roots are looked up by the start of their
  // text.
  EXPECT_EQ(sections->text(0), "<Sections> (3) items");
  EXPECT_EQ(ChildTexts(sections), (QStringList{"Beach", "City", "Empty"}));
  EXPECT_TRUE(sections->isExpanded());
  // Section nodes carry the section node's own indexes.
  QTreeWidgetItem* city = sections->child(1);
  EXPECT_EQ(NodeImageIndex(city), 2);
  EXPECT_EQ(NodeStateIndex(city), -1);

  const struct {
    const char* root;
    const char* text;
    QStringList children;
    int image;
  } lists[] = {
      // Anna, ANNA and anna are one value spelled as first found; ",," holds an empty one.
      {"Featured", "Featured (4) items", {"", "Anna", "Bob", "Carl"}, 15},
      {"Keywords", "Keywords (2) items", {"sea", "sun"}, 14},
      // acme is Acme ignoring case; blank publishers are left out.
      {"Publisher", "Publishers (2) items", {"Acme", "Acme Studio"}, 16},
      {"Tags", "Tags (3) items", {"CITY", "SEA", "SKY"}, 13},
  };
  for (const auto& list : lists) {
    QTreeWidgetItem* root = Root(list.root);
    EXPECT_EQ(root->text(0), list.text);
    EXPECT_EQ(ChildTexts(root), list.children) << list.root;
    EXPECT_FALSE(root->isExpanded()) << list.root;
    for (int i = 0; i < root->childCount(); ++i) {
      EXPECT_EQ(NodeImageIndex(root->child(i)), list.image) << list.root;
      // Value nodes share one code, so the code cannot tell a tag from a publisher; the parent
      // does that.
      EXPECT_EQ(NodeStateIndex(root->child(i)), kFilterValue) << list.root;
      EXPECT_FALSE(root->child(i)->icon(0).isNull()) << list.root;
    }
  }
  EXPECT_TRUE(Root("Rating")->isExpanded());
  EXPECT_EQ(Root("Rating")->childCount(), 4);

  // A second build replaces the lists instead of adding to them.
  Form->FilterPane().BuildFilter();
  EXPECT_EQ(ChildTexts(Root("Tags")), (QStringList{"CITY", "SEA", "SKY"}));
  EXPECT_EQ(Root("<Section")->childCount(), 3);
}

TEST_F(FilterTest, CountsAreGroupedInThousands) {
  TListItems& rows = Form->lvAll->Items();
  // Held by value, so that filling the list cannot affect the row being copied.
  const TListItem model = rows[0];
  // The collection brings three tags of its own, CITY, SEA and SKY; 1231 new ones, T0 to T1230,
  // make 1234.
  for (int i = 0; i < 1234 - 3; ++i) {
    TListItem& row = rows.Add();
    row = model;
    // Column 7 holds the tags. Changing the row is enough, as the build takes tags from the rows
    // and not from the file.
    row.SubItems[7] = QStringLiteral("T%1").arg(i);
  }
  Form->FilterPane().BuildFilter();
  EXPECT_EQ(Root("Tags")->text(0), "Tags (1,234) items");
}

TEST_F(FilterTest, ClearRemovesTheListsAndKeepsTheFixedNodes) {
  Form->FilterPane().BuildFilter();
  Form->FilterPane().ClearFilter();
  for (const char* root : {"<Section", "Featured", "Keywords", "Publisher", "Tags"})
    EXPECT_EQ(Root(root)->childCount(), 0) << root;
  // The four rating nodes are fixed, so clearing must spare them although they are children like
  // the listed values.
  EXPECT_EQ(Root("Rating")->childCount(), 4);
  // Four nodes in angle brackets, four value lists and Rating.
  EXPECT_EQ(Form->tvFilter->topLevelItemCount(), 9);
}

TEST_F(FilterTest, LoadingBuildsTheTreeAndNewEmptiesIt) {
  // SetUp loaded the collection: the lists are there without a refresh.
  EXPECT_EQ(ChildTexts(Root("Tags")), (QStringList{"CITY", "SEA", "SKY"}));
  EXPECT_EQ(Root("<Section")->childCount(), 3);

  // Starting a new collection must empty the lists, or they would offer values of entries that are
  // gone.
  testsupport::RunNamedCommand(*Form, "actFileNew");
  for (const char* root : {"<Section", "Featured", "Keywords", "Publisher", "Tags"})
    EXPECT_EQ(Root(root)->childCount(), 0) << root;
  // With no collection open a build leaves the tree alone.
  Form->FilterPane().BuildFilter();
  EXPECT_EQ(Root("Tags")->childCount(), 0);
}

TEST_F(FilterTest, RefreshBuildsAndAutomaticRebuildFollowsItsSwitch) {
  QAction* refresh = Form->action("actFilterRefresh");
  ASSERT_TRUE(refresh->isEnabled());
  refresh->trigger();
  EXPECT_EQ(Root("Tags")->childCount(), 3);

  QAction* autoFilter = Form->action("actSettingsToggleAutoFilter");
  // Written straight into the row of e.png, which had no tag; the tree does not learn of it until
  // a rebuild.
  Form->lvAll->Items()[4].SubItems[7] = "NEW";
  autoFilter->setChecked(false);
  // With the switch off this call must do nothing, so NEW stays out and the count remains 3.
  Form->AutoRebuildFilter();
  EXPECT_EQ(Root("Tags")->childCount(), 3);
  autoFilter->setChecked(true);
  Form->AutoRebuildFilter();
  // NEW is sorted in between the others, so the tree was rebuilt and not just added to.
  EXPECT_EQ(ChildTexts(Root("Tags")), (QStringList{"CITY", "NEW", "SEA", "SKY"}));
}

}  // namespace
