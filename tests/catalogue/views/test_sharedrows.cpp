// The three entry views hold one row per entry: a change made through one view is what the
// others show, each view keeps its own order, rows and marks, and a section shown again shows
// what the file holds now in every view.
#include <QDateTime>
#include <QFile>
#include <QStackedWidget>

#include "catalogue/content/row_propagation.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"

using namespace windowtest;

namespace {

class SharedRowsTest : public WindowTest {
 protected:
  void Open() {
    WriteCollection({"[Settings]", "LastSection=0", ""});  // Trips shown
    Form->LoadCollection(FileName);
  }
  int At(TEntryListView* view, const QString& guid) {
    const int row = RowIndex(view, guid);
    EXPECT_GE(row, 0) << guid.toStdString();
    return row;
  }
  QString Stored(const QString& section, const QString& key) {
    TBigIniFile ini(FileName);
    return ini.ReadString(section, key, "<none>");
  }
};

TEST_F(SharedRowsTest, AChangeThroughOneViewIsWhatEveryViewShows) {
  Open();
  Form->lvFiltered->Items().Clear();
  Form->AddToFilteredView(Form->lvAll->Items().Ref(At(Form->lvAll, kDuneGuid)));
  const quint64 sectionRevision = Form->lvContents->Items().Revision();

  // Changed through the all-entries view while the section view shows the entry too.
  TListItems& all = Form->lvAll->Items();
  const int row = At(Form->lvAll, kDuneGuid);
  all[row].SetEntryCaption("Seen everywhere");
  PropagateRow(*Form, Form->lvAll, row);

  EXPECT_EQ(&Row(Form->lvContents, kDuneGuid), &Row(Form->lvAll, kDuneGuid));  // one row, no copy
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).EntryCaption(), "Seen everywhere");
  EXPECT_EQ(Form->lvFiltered->Items()[0].EntryCaption(), "Seen everywhere");
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Seen everywhere");
  // The section view's rows changed, though not through it: leaving the section must not take
  // them for the rows last written.
  EXPECT_NE(Form->lvContents->Items().Revision(), sectionRevision);
}

TEST_F(SharedRowsTest, EachViewKeepsItsOwnRowsOrderAndMarks) {
  Open();
  // The gone entry's file is missing: the section view marks it, the all-entries view does not.
  EXPECT_EQ(ShownState(Form->lvContents, At(Form->lvContents, kGoneGuid)), kEntryStateMissing);
  EXPECT_EQ(ShownState(Form->lvAll, At(Form->lvAll, kGoneGuid)), -1);

  // Sorting one view reorders only that view.
  const QStringList shownBefore = Captions(Form->lvContents);
  Form->lvAll->Items().Sort(0, Qt::DescendingOrder);
  EXPECT_EQ(Captions(Form->lvContents), shownBefore);
  EXPECT_NE(Captions(Form->lvAll).first(), Captions(Form->lvContents).first());

  // A row deleted from one view lives on in the others, with its values.
  const int allCount = Form->lvAll->Items().Count();
  Form->lvContents->Items().Delete(At(Form->lvContents, kGoneGuid));
  EXPECT_EQ(RowIndex(Form->lvContents, kGoneGuid), -1);
  ASSERT_EQ(Form->lvAll->Items().Count(), allCount);
  EXPECT_EQ(Row(Form->lvAll, kGoneGuid).FileName(), "gone.jpg");
  EXPECT_EQ(Form->FindInAllView("Trips", kGoneGuid), At(Form->lvAll, kGoneGuid));
}

TEST_F(SharedRowsTest, ASectionShownAgainShowsWhatAnotherProgramWroteInEveryView) {
  Open();
  ClickSection("Home");  // Trips written back and left
  {
    TBigIniFile ini(FileName);
    ini.WriteString("Trips_" + kDuneGuid, "Caption", "Written by another program meanwhile");
    ini.UpdateFile();
  }
  QFile file(FileName);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  file.close();

  ClickSection("Trips");

  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).EntryCaption(), "Written by another program meanwhile");
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).EntryCaption(), "Written by another program meanwhile");
  EXPECT_EQ(&Row(Form->lvContents, kDuneGuid), &Row(Form->lvAll, kDuneGuid));
  EXPECT_EQ(Form->lvAll->Items().Count(), 4);  // updated in place, not added again
}

}  // namespace
