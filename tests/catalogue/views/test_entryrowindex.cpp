// Finding an entry's row by section and GUID stays right while the rows change under the index
// the view keeps for it.
#include <gtest/gtest.h>

#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "widgets/entrylist.h"

namespace {

void AddRow(TEntryListView& view, const QString& caption, const QString& section, const QString& guid) {
  TListItem& row = view.Items().Add();
  row.SetFileName(caption);
  for (int i = 0; i <= entryrow::kSection; ++i) row.SubItems << QString();
  row.SetGUID(guid);
  row.SetSection(section);
}

int Find(const TEntryListView& view, const QString& section, const QString& guid) {
  return TfrmMain::FindEntryRow(&view, section, guid);
}

TEST(EntryRowIndex, FindsRowsAfterDeletesSortsAndChangesInPlace) {
  TEntryListView view;
  view.AddColumn("Name", 100);
  AddRow(view, "c.jpg", "Trips", "{G3}");
  AddRow(view, "a.jpg", "Trips", "{G1}");
  AddRow(view, "b.jpg", "Home", "{G1}");  // the same GUID in another section is another entry
  AddRow(view, "d.jpg", "Home", "{G4}");

  EXPECT_EQ(Find(view, "trips", "{g1}"), 1);  // ignoring ASCII case
  EXPECT_EQ(Find(view, "Home", "{G1}"), 2);
  EXPECT_EQ(Find(view, "Home", "{G3}"), -1);

  view.Items().Delete(0);
  EXPECT_EQ(Find(view, "Trips", "{G1}"), 0);
  EXPECT_EQ(Find(view, "Home", "{G4}"), 2);
  EXPECT_EQ(Find(view, "Trips", "{G3}"), -1);

  view.Items().Sort(0, Qt::DescendingOrder);  // d, b, a
  EXPECT_EQ(Find(view, "Home", "{G4}"), 0);
  EXPECT_EQ(Find(view, "Trips", "{G1}"), 2);

  // A row that takes a GUID in place is found by it, told of the change or not.
  view.Items()[1].SetGUID("{G5}");
  EXPECT_EQ(Find(view, "Home", "{G5}"), 1);
  EXPECT_EQ(Find(view, "Home", "{G1}"), -1);
  view.Items()[0].SetGUID("{G6}");
  view.Items().Changed(0);
  EXPECT_EQ(Find(view, "Home", "{G6}"), 0);
  EXPECT_EQ(Find(view, "Home", "{G4}"), -1);

  AddRow(view, "e.jpg", "Home", "{G4}");
  EXPECT_EQ(Find(view, "Home", "{G4}"), 3);
  view.Items().Clear();
  EXPECT_EQ(Find(view, "Home", "{G4}"), -1);
}

}  // namespace
