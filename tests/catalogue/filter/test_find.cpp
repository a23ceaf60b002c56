// The find box: which rows it finds, in which views, and what it leaves alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "catalogue/window_fixture.h"
#include "collection/entryrow.h"

namespace {

using namespace windowtest;

// Drives the find box and checks the rows, page, label and status that a search leaves behind. The
// page shown in nbList decides what is searched: page 2 all entries, page 0 the current section,
// while page 1, the filtered view, is refused with a warning. A search with hits fills lvFiltered
// and switches to page 1, so a test has to choose a page again before its next search.
class FindTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(FilterCollection());
    ASSERT_EQ(Form->lvAll->Items().Count(), kFilterEntries);
  }
  // Calls the button's handler directly; the page is left to the caller, since it sets the scope
  // of the search.
  void Find(const QString& text) {
    Form->txtFind->setText(text);
    Form->FilterPane().txtFindButtonClick();
  }
};

TEST_F(FindTest, FindsInNameFolderDescriptionTagsAndCaptionOfAllEntries) {
  Form->nbList->setCurrentIndex(2);
  Form->lvAll->SelectAll();
  WarningWatch warnings;
  Find("jpg");
  // a.jpg by name, b.JPG by name in capitals, c.png by caption, d.png by folder.
  EXPECT_EQ(Captions(Form->lvFiltered), (QStringList{"a.jpg", "b.JPG", "c.png", "d.png"}));
  EXPECT_EQ(Form->nbList->currentIndex(), 1);
  EXPECT_EQ(Form->lblFilter->text(), "Filter: Search: (jpg)");
  EXPECT_EQ(Form->lvAll->SelCount(), 0);
  EXPECT_TRUE(warnings.Messages().isEmpty());

  Form->nbList->setCurrentIndex(2);
  Find("sea");  // a tag of b.JPG, a keyword of a.jpg (not searched)
  EXPECT_EQ(Captions(Form->lvFiltered), (QStringList{"a.jpg", "b.JPG"}));  // a.jpg by its tags
}

TEST_F(FindTest, SearchesOnlyTheShownSection) {
  Form->tvSections->setCurrentItem(Form->FindSectionNode("City"));
  Form->tvSectionsClick();
  ASSERT_EQ(Form->nbList->currentIndex(), 0);
  // Upper case on purpose: the search ignores case and finds d.png by its folder, while the
  // matches in Beach stay out.
  Find("JPG");
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"d.png"});
  EXPECT_EQ(Form->nbList->currentIndex(), 1);
}

TEST_F(FindTest, WithoutHitsTheViewStaysAndTheLabelAndStatusSaySo) {
  Form->nbList->setCurrentIndex(2);
  // Fills lvFiltered first, so that the empty list below is the work of the failed search.
  Find("png");
  Form->nbList->setCurrentIndex(2);
  WarningWatch warnings;
  Find("no such text");
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);
  EXPECT_EQ(Form->lblFilter->text(), "Nothing Found for Search: (no such text)");
  EXPECT_EQ(Form->StatusText(), "Nothing Found for Search: (no such text)");
  // A search without hits reports through label and status only; a filter node without hits opens
  // a warning box.
  EXPECT_TRUE(warnings.Messages().isEmpty());

  Find("png");  // a search with hits names itself again, and the status no longer says none
  EXPECT_EQ(Form->lblFilter->text(), "Filter: Search: (png)");
  EXPECT_FALSE(Form->StatusText().contains("Nothing Found")) << Form->StatusText().toStdString();
}

// What a person sees in a label: the text as the label renders it.
QString ShownText(QLabel* label) {
  // The label's text() would return the string as it was set, even if the tags in it were taken as
  // markup; the accessible name gives the rendered text.
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
  return shown ? shown->text(QAccessible::Name) : QStringLiteral("<no accessible label>");
}

TEST_F(FindTest, TheFilterLabelShowsMarkupInSearchesAndTagsAsTyped) {
  Form->nbList->setCurrentIndex(2);
  // Covers the label written when nothing is found; the tag click further down covers the one
  // written by the filter tree.
  Find("<b>bold</b>");
  EXPECT_EQ(ShownText(Form->lblFilter), "Nothing Found for Search: (<b>bold</b>)");

  Form->lvAll->Items()[0].SetTags("<B>X");
  Form->lvAll->Items().Changed(0);
  // The new tag needs a node before it can be clicked, and only a build creates one.
  Form->FilterPane().BuildFilter();
  Click(Child("Tags", "<B>X"));
  ASSERT_EQ(Captions(Form->lvFiltered), QStringList{"a.jpg"});
  EXPECT_EQ(ShownText(Form->lblFilter), "Filter : Tag (<B>X)");
}

using FindEachVariant = EachVariant<FindTest>;

TEST_P(FindEachVariant, AnEmptyBoxSearchesNothingAndTheFilteredViewIsRefused) {
  Form->nbList->setCurrentIndex(2);
  Find("png");
  const QStringList before = Captions(Form->lvFiltered);

  Form->nbList->setCurrentIndex(2);
  Find("");
  // An empty box leaves the earlier results alone instead of matching every row or clearing the
  // list.
  EXPECT_EQ(Captions(Form->lvFiltered), before);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);

  Form->nbList->setCurrentIndex(1);
  WarningWatch warnings;
  // "jpg" would give other rows than "png", so unchanged rows and label prove that the search was
  // refused.
  Find("jpg");
  EXPECT_EQ(warnings.Messages(), QStringList{"At this time you can't search filtered results!"});
  EXPECT_EQ(warnings.Titles(), QStringList{V().Title});
  EXPECT_EQ(Captions(Form->lvFiltered), before);
  EXPECT_EQ(Form->lblFilter->text(), "Filter: Search: (png)");
}

INSTANTIATE_FOR_EACH_VARIANT(FindEachVariant);

// Both ways a user can start the search, each with a different file name so that the second result
// cannot be left over from the first.
TEST_F(FindTest, EnterAndTheBoxButtonRunTheSearch) {
  Form->nbList->setCurrentIndex(2);
  Form->txtFind->setText("a.jpg");
  QTest::keyClick(Form->txtFind, Qt::Key_Return);
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"a.jpg"});

  Form->nbList->setCurrentIndex(2);
  Form->txtFind->setText("f.png");
  // The button inside the box is an action owned by the line edit and is found by its object name.
  auto* button = Form->txtFind->findChild<QAction*>("txtFindButton");
  ASSERT_NE(button, nullptr);
  button->trigger();
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"f.png"});
}

}  // namespace
