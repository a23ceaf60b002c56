// The find box: which rows it finds, in which views, and what it leaves alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "catalogue/window_fixture.h"

namespace {

using namespace windowtest;

class FindTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(FilterCollection());
    ASSERT_EQ(Form->lvAll->Items().Count(), kFilterEntries);
  }
  void Find(const QString& text) {
    Form->txtFind->setText(text);
    Form->txtFindButtonClick();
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
  Find("JPG");
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"d.png"});
  EXPECT_EQ(Form->nbList->currentIndex(), 1);
}

TEST_F(FindTest, WithoutHitsTheViewAndLabelStay) {
  Form->nbList->setCurrentIndex(2);
  Find("png");
  Form->nbList->setCurrentIndex(2);
  Find("no such text");
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 0);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);
  EXPECT_EQ(Form->lblFilter->text(), "Filter: Search: (png)");
}

using FindEachVariant = EachVariant<FindTest>;

TEST_P(FindEachVariant, AnEmptyBoxSearchesNothingAndTheFilteredViewIsRefused) {
  Form->nbList->setCurrentIndex(2);
  Find("png");
  const QStringList before = Captions(Form->lvFiltered);

  Form->nbList->setCurrentIndex(2);
  Find("");
  EXPECT_EQ(Captions(Form->lvFiltered), before);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);

  Form->nbList->setCurrentIndex(1);
  WarningWatch warnings;
  Find("jpg");
  EXPECT_EQ(warnings.Messages(), QStringList{"At this time you can't search filtered results!"});
  EXPECT_EQ(warnings.Titles(), QStringList{V().Title});
  EXPECT_EQ(Captions(Form->lvFiltered), before);
  EXPECT_EQ(Form->lblFilter->text(), "Filter: Search: (png)");
}

INSTANTIATE_FOR_EACH_VARIANT(FindEachVariant);

TEST_F(FindTest, EnterAndTheBoxButtonRunTheSearch) {
  Form->nbList->setCurrentIndex(2);
  Form->txtFind->setText("a.jpg");
  QTest::keyClick(Form->txtFind, Qt::Key_Return);
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"a.jpg"});

  Form->nbList->setCurrentIndex(2);
  Form->txtFind->setText("f.png");
  auto* button = Form->txtFind->findChild<QAction*>("txtFindButton");
  ASSERT_NE(button, nullptr);
  button->trigger();
  EXPECT_EQ(Captions(Form->lvFiltered), QStringList{"f.png"});
}

}  // namespace
