// What a click on each kind of filter node shows, over the fixture collection.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "catalogue/filter/filter_tree.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;

// Clicks nodes of the filter tree over an open collection and checks where the result lands. A
// value node copies the matching rows of lvAll into lvFiltered and shows page 1 of nbList; a
// section node loads lvContents and shows page 0; a root such as Tags, or a value without hits,
// ends on page 2 with the "<All>" node current. The tree is built before the tests look up nodes
// in it. Pages, selections and labels are first set to something other than the expected result,
// so that a check sees the effect of the click.
class FilterClickTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(FilterCollection());
    ASSERT_EQ(Form->lvAll->Items().Count(), kFilterEntries);
    Form->FilterPane().BuildFilter();
  }
};

// Rows come back in lvAll order. The rating nodes cover ranges: 5 and 7 count as Medium, 8 and 10
// as High, and 0 as Unrated.
TEST_F(FilterClickTest, ValueNodesListTheirEntries) {
  const struct {
    const char* root;
    const char* node;
    QStringList rows;
    const char* label;
  } clicks[] = {
      {"Featured", "Anna", {"a.jpg"}, "Filter : Featured (Anna)"},  // ANNA and anna are other pieces
      {"Featured", "", {"b.JPG"}, "Filter : Featured ()"},
      {"Featured", "Carl", {"b.JPG"}, "Filter : Featured (Carl)"},
      {"Keywords", "sea", {"a.jpg"}, "Filter : Keywords (sea)"},               // stored as " sea"
      {"Publisher", "Acme", {"a.jpg", "b.JPG"}, "Filter : Publisher (Acme)"},  // not acme
      {"Tags", "SKY", {"a.jpg", "a.jpg"}, "Filter : Tag (SKY)"},               // named twice
      {"Tags", "SEA", {"a.jpg", "b.JPG"}, "Filter : Tag (SEA)"},               // "sea" counts
      {"Rating", "Low", {"a.jpg"}, "Filter : Rating (Low)"},
      {"Rating", "Medium", {"b.JPG", "c.png"}, "Filter : Rating (Mediun)"},
      {"Rating", "High", {"d.png", "f.png"}, "Filter : Rating (High)"},
      {"Rating", "Unrated", {"e.png"}, "Filter : Rating (Unrated)"},
  };
  for (const auto& c : clicks) {
    // The quick editor shows an entry, every row is selected, the section page is shown.
    Form->nbList->setCurrentIndex(2);
    Form->lvAll->SetItemIndex(3);
    // Setting the index alone is not relied on to fill the quick editor; the click handler is
    // called too, and the two asserts below prove that there is something to clear.
    Form->lvContentsClick();
    ASSERT_FALSE(Form->QuickEditorPane().ShownGuid().isEmpty());
    ASSERT_EQ(Form->QuickEditorPane().CurrentItemIndex(), 3);
    // Selected only after the quick editor is filled, so that the later count of 0 can only come
    // from the click on the node.
    Form->lvAll->SelectAll();
    Form->nbList->setCurrentIndex(0);
    WarningWatch warnings;
    Click(Child(c.root, QString::fromLatin1(c.node)));
    EXPECT_EQ(Captions(Form->lvFiltered), c.rows) << c.root << "/" << c.node;
    EXPECT_EQ(Form->lblFilter->text(), c.label);
    EXPECT_EQ(Form->nbList->currentIndex(), 1) << c.node;
    EXPECT_EQ(Form->lvAll->SelCount(), 0) << c.node;
    EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), -1) << c.node;
    EXPECT_TRUE(Form->QuickEditorPane().ShownGuid().isEmpty()) << c.node;  // the quick editor shows nothing
    EXPECT_TRUE(warnings.Messages().isEmpty()) << c.node;
  }
  // Copies carry the row's fields and image, with the state index cleared.
  Click(Child("Tags", "CITY"));
  // Row 3 of lvAll is d.png, the one entry tagged CITY, so the single copy can be compared with it
  // field by field.
  const TListItem& copy = Form->lvFiltered->Items()[0];
  EXPECT_EQ(copy.SubItems, Form->lvAll->Items()[3].SubItems);
  EXPECT_EQ(copy.StateIndex, -1);
}

// The edit is never saved explicitly. The click has to store it before it filters, and the checks
// follow it to the row, the filtered copy and the file.
TEST_F(FilterClickTest, AnEditInTheQuickEditorIsKeptByAClick) {
  Form->nbList->setCurrentIndex(2);
  Form->lvAll->SetItemIndex(3);  // d.png
  Form->lvContentsClick();
  ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), "{A0000000-0000-0000-0000-000000000004}");
  Form->QuickEditorPane().Editor().txtCaption->setText("Edited");
  Click(Child("Tags", "CITY"));
  EXPECT_EQ(Form->lvAll->Items()[3].SubItems[5], "Edited");
  ASSERT_EQ(Captions(Form->lvFiltered), QStringList{"d.png"});
  // The copy shows the new caption only if the edit reached the row before the rows were copied;
  // filtering first would leave the old one here.
  EXPECT_EQ(Form->lvFiltered->Items()[0].SubItems[5], "Edited");
  // Read through a new ini object, so the value comes from the collection file and not from the
  // window's own state.
  EXPECT_EQ(TBigIniFile(FileName).ReadString("City_{A0000000-0000-0000-0000-000000000004}", "Caption", ""),
            "Edited");
  EXPECT_TRUE(Form->QuickEditorPane().ShownGuid().isEmpty());
}

using FilterClickEachVariant = EachVariant<FilterClickTest>;

// Roots are given by prefix because their captions differ: "<Section" matches both "<Section>" and
// "<Sections> (3) items".
TEST_P(FilterClickEachVariant, RootsSwitchViewsAndListFavourites) {
  const struct {
    const char* root;
    int page;
    bool allSelected;  // the tree's selection moves to "<All>"
  } clicks[] = {
      {"<All>", 2, true},    {"<Section", 0, false}, {"<Filtered>", 1, false},
      {"Featured", 2, true}, {"Tags", 2, true},      {"Rating", 2, true},
  };
  for (const auto& c : clicks) {
    // Starts on a page other than the expected one: 0 for "<Filtered>", which leads to 1, and 1
    // for the roots that lead to 0 or 2.
    Form->nbList->setCurrentIndex(c.page == 1 ? 0 : 1);
    Click(Root(c.root));
    EXPECT_EQ(Form->nbList->currentIndex(), c.page) << c.root;
    // Compared as a boolean so that both directions are checked: "<Section" and "<Filtered>" must
    // not move the selection to the first node.
    EXPECT_EQ(Form->tvFilter->currentItem() == FilterNodeAt(Form->tvFilter, 0), c.allSelected) << c.root;
  }

  Form->nbList->setCurrentIndex(0);
  Click(Root("<Favorite"));
  EXPECT_EQ(Captions(Form->lvFiltered), (QStringList{"a.jpg", "f.png"}));
  EXPECT_EQ(Form->nbList->currentIndex(), 1);
  EXPECT_EQ(Form->lblFilter->text(), V().FavoritesFilterCaption);

  // Without favourites: an empty list, no warning, the page stays.
  for (int i = 0; i < Form->lvAll->Items().Count(); ++i) Form->lvAll->Items()[i].ImageIndex = 1;
  Form->nbList->setCurrentIndex(0);
  // Emptied because the click before left the same caption here; the check below must see it
  // written again.
  Form->lblFilter->clear();
  WarningWatch warnings;
  Click(Root("<Favorite"));
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  EXPECT_EQ(Form->nbList->currentIndex(), 0);
  EXPECT_EQ(Form->lblFilter->text(), V().FavoritesFilterCaption);
  EXPECT_TRUE(warnings.Messages().isEmpty());
}

// A value node without hits warns and falls back to all entries, unlike the favourites root, which
// stays silent and keeps the page.
TEST_P(FilterClickEachVariant, NoHitsWarnAndShowAllEntries) {
  // The tree is not rebuilt after the file changed, so "Carl" now finds nothing.
  {
    TBigIniFile ini(FileName);
    // Only the file changes, not the row in lvAll. That the click then finds nothing shows that
    // Featured is matched against the file.
    ini.WriteString("Beach_{A0000000-0000-0000-0000-000000000002}", "Featured", "Bob");
  }
  Form->nbList->setCurrentIndex(0);
  WarningWatch warnings;
  Click(Child("Featured", "Carl"));
  EXPECT_EQ(warnings.Messages(), QStringList{"Your Filter Yielded No Results"});
  EXPECT_EQ(warnings.Titles(), QStringList{V().Title});
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);
  EXPECT_EQ(Form->tvFilter->currentItem(), FilterNodeAt(Form->tvFilter, 0));
}

INSTANTIATE_FOR_EACH_VARIANT(FilterClickEachVariant);

// Rows are tested in order: a.jpg with 4 is no match, b.JPG with 5 is copied, and c.png raises the
// error. The copy made so far stays, but the page is not switched.
TEST_F(FilterClickTest, ARatingThatIsNoNumberStopsTheFilterThere) {
  // Changed in the row alone, which is enough because the rating is taken from the row's column 9
  // and not from the file.
  Form->lvAll->Items()[2].SubItems[9] = "seven";  // c.png, after b.JPG
  Form->nbList->setCurrentIndex(0);
  WarningWatch warnings;
  Click(Child("Rating", "Medium"));
  EXPECT_EQ(warnings.Messages(), QStringList{"\"seven\" is an invalid integer"});
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"b.JPG"});
  EXPECT_EQ(Form->nbList->currentIndex(), 0);
}

TEST_F(FilterClickTest, ASectionNodeLoadsThatSection) {
  // "Empty" comes last on purpose: lvContents must then be blank although City filled it one round
  // earlier.
  for (const char* section : {"City", "Empty"}) {
    Form->nbList->setCurrentIndex(2);
    // Moves away from the tab that holds the filter tree, so that the check below shows the click
    // bringing it back.
    Form->pcProject->setCurrentIndex(0);
    WarningWatch warnings;
    Click(Child("<Section", QString::fromLatin1(section)));
    EXPECT_TRUE(warnings.Messages().isEmpty()) << section;
    ASSERT_NE(Form->FCurrentSection, nullptr);
    EXPECT_EQ(Form->FCurrentSection->text(0), section);
    EXPECT_EQ(Form->nbList->currentIndex(), 0);
    EXPECT_TRUE(Form->pcProject->currentWidget()->isAncestorOf(Form->tvFilter)) << section;
    EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  }
  EXPECT_EQ(Captions(Form->lvContents), QStringList{});
  Click(Child("<Section", "City"));
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"d.png", "e.png", "f.png"}));
}

TEST_F(FilterClickTest, ClicksDoNothingWithoutACollectionOrANode) {
  Form->lvAll->SelectAll();
  // An empty file name is what counts as no open collection. The rows stay in lvAll, so SKY would
  // still match if the click went on to filter.
  Form->Document().SetFileName(QString());
  Form->nbList->setCurrentIndex(0);
  Click(Child("Tags", "SKY"));
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  EXPECT_EQ(Form->nbList->currentIndex(), 0);
  EXPECT_EQ(Form->lvAll->SelCount(), 0);  // the selections are cleared all the same

  Form->Document().SetFileName(FileName);
  Form->tvFilter->setCurrentItem(nullptr);
  // Called directly because there is no node to hand to Click.
  Form->FilterPane().tvFilterClick();
  EXPECT_EQ(Form->nbList->currentIndex(), 0);
}

TEST_F(FilterClickTest, RecentlyAddedIsShownOnYes) {
  // No comes before Yes, since the tree's current node is not reset between rounds: after a Yes it
  // would still be "<Filtered>" and the No round would fail.
  for (const int answer : {7, 6}) {
    Form->nbList->setCurrentIndex(0);
    Form->pcProject->setCurrentIndex(0);
    Form->lblFilter->clear();
    testsupport::ModalAnswer reply([answer](QWidget* box) {
      testsupport::clickButton(box, answer == 6 ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2"));
    });
    Form->ShowRecentlyAdded();
    // Stops here if no question appeared; otherwise the No round, which expects nothing to change,
    // would pass without one.
    ASSERT_TRUE(reply.answered());
    const bool shown = answer == 6;
    EXPECT_EQ(Form->nbList->currentIndex(), shown ? 1 : 0);
    EXPECT_EQ(Form->lblFilter->text(), shown ? "Filter : Recently Added Items" : "");
    EXPECT_EQ(Form->pcProject->currentWidget()->isAncestorOf(Form->tvFilter), shown);
    EXPECT_EQ(Form->tvFilter->currentItem() == FilterNodeAt(Form->tvFilter, 2), shown);
  }
}

// Sends a real mouse event instead of using Click, which proves that the tree's signal is
// connected to the filter.
TEST_F(FilterClickTest, ATreeClickRunsTheFilter) {
  // The window must be visible and the tree's tab in front, or the node has no usable rectangle to
  // click.
  Form->show();
  QTreeWidgetItem* node = Child("Tags", "CITY");
  Form->tvFilter->setEnabled(true);
  Form->pcProject->setCurrentWidget(Form->pcProject->widget(1));
  // Also opens the collapsed Tags root, because Qt expands the parents of an item it scrolls to.
  Form->tvFilter->scrollToItem(node);
  const QRect rect = Form->tvFilter->visualItemRect(node);
  // Aimed at the viewport, since visualItemRect gives viewport coordinates.
  QTest::mouseClick(Form->tvFilter->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"d.png"});
}

}  // namespace
