// Sorting an entry view by a column header while the quick editor shows one of its entries.
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>

#include "catalogue/window_fixture.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "shared/bigini.h"

using namespace windowtest;

namespace {

class EntrySortTest : public WindowTest {
 protected:
  void ClickRow(int row) {
    Form->lvContents->SetItemIndex(row);
    Form->lvContentsClick();
  }
};

TEST_F(EntrySortTest, TheShownEntryKeepsItsEditWhenRowsAreSortedUnderIt) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  TEntryListView* view = Form->lvContents;
  ASSERT_EQ(Captions(view), QStringList({"dune.jpg", "beach.jpg", "gone.jpg"}));
  ClickRow(0);
  Form->QuickEditorPane().Editor().txtCaption->setText("Dune sorted");

  emit view->header()->sectionClicked(0);  // by file name: dune moves to row 1
  ASSERT_EQ(Captions(view), QStringList({"beach.jpg", "dune.jpg", "gone.jpg"}));
  EXPECT_EQ(view->Items()[view->ItemIndex()].FileName(), "dune.jpg");  // the focus moved along

  ClickRow(0);  // now beach
  EXPECT_EQ(Row(view, kDuneGuid).SubItems.value(5), "Dune sorted");
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Trips_" + kDuneGuid, "Caption", ""), "Dune sorted");
  EXPECT_NE(RowNamed(view, "beach.jpg").SubItems.value(5), "Dune sorted");
  EXPECT_EQ(Form->QuickEditorPane().Editor().txtGUID->text(), RowNamed(view, "beach.jpg").SubItems.value(12));

  // The section keeps the order it is shown in when it is written back.
  const QString beach = RowNamed(view, "beach.jpg").SubItems.value(12);
  ClickSection("Home");
  QStringList keys;
  TBigIniFile(FileName).ReadNumberedList("Trips", keys);
  EXPECT_EQ(keys, QStringList({beach, kDuneGuid, kGoneGuid}));
}

}  // namespace
