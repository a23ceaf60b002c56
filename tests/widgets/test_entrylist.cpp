#include "platform/errors.h"
#include "widgets/entrylist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// An entry row as the collection loader builds it: 14 meaningful sub-items, then empty ones.
void FillRow(TListItem& row, const QString& name, const QString& fore = "clWindowText",
             const QString& back = "clWindow") {
  row.SetFileName(name);
  row.SubItems = {"/pics/", "1,024 bytes", "640px", "480px", "d41d8cd9", "cap " + name,
                  "desc", "TAG", "pub", "5", fore, back, "{GUID-" + name + "}", "Holiday"};
  for (int i = 0; i < 30; ++i) row.SubItems << QString();
  row.ImageIndex = kEntryImageNormal;
}

QString Cell(const TListItems& items, int row, int column) {
  return items.data(items.index(row, column)).toString();
}

std::string Captions(const TListItems& items) {
  QStringList out;
  for (int i = 0; i < items.Count(); ++i) out << items[i].FileName();
  return out.join(',').toStdString();
}

struct EntryView : ::testing::Test {
  TEntryListView view;
  TListItems& items = view.Items();
  void SetUp() override { SetupEntryColumns(&view); }
  void AddRows(int n) {
    for (int i = 0; i < n; ++i) FillRow(items.Add(), QString("f%1.jpg").arg(i));
  }
};

TEST_F(EntryView, CellsShowCaptionAndFirstTenSubItems) {
  FillRow(items.Add(), "a.jpg");
  items[0].ImageIndex = kEntryImageFavourite;
  items[0].StateIndex = kEntryStateMissing;
  ASSERT_EQ(items.columnCount(), 11);
  EXPECT_EQ(Cell(items, 0, 0), "a.jpg");
  EXPECT_EQ(Cell(items, 0, 1), "/pics/");
  EXPECT_EQ(Cell(items, 0, 6), "cap a.jpg");
  EXPECT_EQ(Cell(items, 0, 10), "5");  // rating is the last column shown
  EXPECT_FALSE(items.index(0, 11).isValid());
  EXPECT_EQ(items.data(items.index(0, 3), ImageIndexRole).toInt(), kEntryImageFavourite);
  EXPECT_EQ(items.data(items.index(0, 3), StateIndexRole).toInt(), kEntryStateMissing);
  EXPECT_FALSE(items.data(items.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());

  // A short row shows empty cells rather than failing.
  TListItem& bare = items.Add();
  bare.SetFileName("bare");
  bare.SubItems = {"/x/"};
  items.Changed(1);
  EXPECT_EQ(Cell(items, 1, 1), "/x/");
  EXPECT_EQ(Cell(items, 1, 5), "");
}

TEST_F(EntryView, AddInsertDeleteClearKeepOrderAndNotify) {
  QSignalSpy inserted(&items, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&items, &QAbstractItemModel::rowsRemoved);
  AddRows(3);
  items.Insert(1).SetFileName("mid");
  items.Insert(4).SetFileName("end");
  EXPECT_EQ(Captions(items), "f0.jpg,mid,f1.jpg,f2.jpg,end");
  EXPECT_EQ(inserted.count(), 5);
  EXPECT_EQ(items.rowCount(), 5);

  items.Delete(0);
  items.Delete(3);
  EXPECT_EQ(Captions(items), "mid,f1.jpg,f2.jpg");
  EXPECT_EQ(removed.count(), 2);
  EXPECT_EQ(Cell(items, 0, 0), "mid");

  EXPECT_THROW(items[3], EHoardexError);
  EXPECT_THROW(items.Delete(-1), EHoardexError);
  EXPECT_THROW(items.Insert(5), EHoardexError);

  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.rowCount(), 0);
}

TEST_F(EntryView, ReferenceFromAddSurvivesFurtherAdds) {
  TListItem& first = items.Add();
  AddRows(5000);
  first.SetFileName("still here");
  EXPECT_EQ(items[0].FileName(), "still here");
}

TEST_F(EntryView, UpdateBatchesAppendsIntoOneNotification) {
  AddRows(2);
  QSignalSpy inserted(&items, &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(&items, &QAbstractItemModel::dataChanged);
  items.BeginUpdate();
  items.BeginUpdate();
  AddRows(1000);
  items[0].SetFileName("edited");  // an in-place edit inside the update needs no Changed call
  items.EndUpdate();
  EXPECT_TRUE(items.Updating());
  EXPECT_EQ(items.Count(), 1002);
  EXPECT_EQ(items.rowCount(), 2) << "the view must not see rows before the update ends";
  EXPECT_EQ(inserted.count(), 0);
  items.EndUpdate();
  EXPECT_FALSE(items.Updating());
  EXPECT_EQ(items.rowCount(), 1002);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 2);
  EXPECT_EQ(inserted[0][2].toInt(), 1001);
  EXPECT_EQ(Cell(items, 0, 0), "edited");
  ASSERT_GE(changed.count(), 1);
  EXPECT_EQ(changed.last()[0].value<QModelIndex>().row(), 0);
  EXPECT_EQ(changed.last()[1].value<QModelIndex>().row(), 1);
}

// Rows appended whole after a clear cannot have been changed in place: the views learn of
// them without repainting the rows they show. A row handed out to be filled still is repainted
// when an update ends, whenever it was handed out.
TEST_F(EntryView, UpdateRepaintsShownRowsOnlyWhenTheyCanHaveChanged) {
  items.Clear();
  QSignalSpy changed(&items, &QAbstractItemModel::dataChanged);
  for (int batch = 0; batch < 3; ++batch) {
    items.BeginUpdate();
    for (int i = 0; i < 10; ++i) {
      TListItem row;
      row.SetFileName(QStringLiteral("%1-%2").arg(batch).arg(i));
      items.Append(std::move(row));
    }
    items.EndUpdate();
  }
  EXPECT_EQ(items.rowCount(), 30);
  EXPECT_EQ(changed.count(), 0);

  TListItem& handedOut = items.Add();
  items.BeginUpdate();
  items.EndUpdate();
  changed.clear();
  items.BeginUpdate();
  handedOut.SetFileName("filled late");
  items.EndUpdate();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 30);
  EXPECT_EQ(Cell(items, 30, 0), "filled late");
}

TEST_F(EntryView, DeleteAndInsertInsideUpdateKeepViewConsistent) {
  AddRows(3);
  items.BeginUpdate();
  items.Add().SetFileName("new1");
  items.Add().SetFileName("new2");
  items.Delete(1);                 // a row the view knows
  items.Delete(2);                 // a row still waiting ("new1")
  items.Insert(3).SetFileName("w");   // among the waiting rows
  items.Insert(0).SetFileName("top"); // among the known rows
  EXPECT_EQ(items.rowCount(), 3);
  EXPECT_EQ(Cell(items, 0, 0), "top");
  items.EndUpdate();
  EXPECT_EQ(Captions(items), "top,f0.jpg,f2.jpg,new2,w");
  EXPECT_EQ(items.rowCount(), 5);
  EXPECT_EQ(Cell(items, 4, 0), "w");

  items.BeginUpdate();
  items.Clear();
  items.Add().SetFileName("only");
  items.EndUpdate();
  EXPECT_EQ(items.rowCount(), 1);
  EXPECT_EQ(Cell(items, 0, 0), "only");
}

TEST_F(EntryView, StandardColumnsCaptionsWidthsAlignment) {
  const struct {
    const char* caption;
    int width;
    bool centred;
  } expected[] = {
      {"Filename", 250, false}, {"Path", 250, false},        {"Size (Bytes)", 100, true},
      {"Width", 100, true},     {"Height", 100, true},       {"MD5 Hash", 250, true},
      {"Caption", 150, false},  {"Description", 300, false}, {"Tags", 300, false},
      {"Publisher/Producer", 250, false},                    {"Rating", 75, true},
  };
  FillRow(items.Add(), "a.jpg");
  view.resize(400, 300);
  view.show();
  ASSERT_EQ(view.ColumnCount(), 11);
  for (int c = 0; c < 11; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(items.headerData(c, Qt::Horizontal).toString(), expected[c].caption);
    EXPECT_EQ(view.columnWidth(c), expected[c].width);
    const auto align = items.data(items.index(0, c), Qt::TextAlignmentRole).toInt();
    EXPECT_EQ((align & Qt::AlignHCenter) != 0, expected[c].centred);
  }
  view.setColumnWidth(7, 123);
  EXPECT_EQ(view.columnWidth(7), 123);
  EXPECT_EQ(view.header()->sectionSize(7), 123);
  EXPECT_EQ(view.columnWidth(11), 0);
}

TEST_F(EntryView, SelectionRoundTrips) {
  AddRows(5);
  QSignalSpy changed(&view, &TEntryListView::SelectionChanged);
  view.SetSelected(3, true);
  view.SetSelected(1, true);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({1, 3}));
  EXPECT_EQ(view.SelCount(), 2);
  EXPECT_TRUE(view.Selected(3));
  EXPECT_FALSE(view.Selected(2));
  EXPECT_FALSE(view.Selected(99));
  EXPECT_EQ(view.FirstSelected(), 1);
  EXPECT_GE(changed.count(), 2);

  view.SetSelected(3, false);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({1}));

  view.SetItemIndex(4);
  EXPECT_EQ(view.ItemIndex(), 4);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({4}));
  view.SetItemIndex(5);  // beyond the rows: ignored
  EXPECT_EQ(view.ItemIndex(), 4);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({4}));

  view.SelectAll();
  EXPECT_EQ(view.SelCount(), 5);
  view.SetSelected(2, false);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({0, 1, 3, 4}));
  view.SetSelected(2, true);
  view.SetSelected(2, true);
  view.SetSelected(3, true);
  EXPECT_EQ(view.SelCount(), 5) << "a row selected twice counts once";
  view.ClearSelection();
  EXPECT_EQ(view.SelCount(), 0);
  EXPECT_EQ(view.FirstSelected(), -1);

  view.SetItemIndex(-1);
  EXPECT_EQ(view.ItemIndex(), -1);
  view.SetSelected(50, true);  // beyond the rows: ignored
  EXPECT_EQ(view.SelCount(), 0);

  view.SetSelected(0, true);
  changed.clear();
  items.Clear();
  EXPECT_EQ(changed.count(), 1) << "clearing the rows drops the selection";
  EXPECT_EQ(view.SelCount(), 0);
}

TEST_F(EntryView, SelectionFollowsRowsAcrossDelete) {
  AddRows(5);
  view.SetSelected(3, true);
  items.Delete(0);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({2}));
}

TEST_F(EntryView, RowColoursComeFromColourNames) {
  const struct {
    QString fore, back;
    QVariant expectFore, expectBack;
  } cases[] = {
      {"clRed", "clWindow", QColor(Qt::red), QApplication::palette().color(QPalette::Base)},
      {"clred", "clYellow", QColor(Qt::red), QColor(Qt::yellow)},
      {"$00FF0000", "$0000FF00", QColor(0, 0, 255), QColor(0, 255, 0)},
      {"clNoSuchColour", "clWindow", QVariant(), QVariant()},
      {"clRed", "", QVariant(), QVariant()},
      {"", "clRed", QVariant(), QVariant()},
  };
  for (const auto& c : cases) FillRow(items.Add(), "x", c.fore, c.back);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].fore.toStdString() + " / " + cases[i].back.toStdString());
    const QVariant fore = items.data(items.index(i, 2), Qt::ForegroundRole);
    const QVariant back = items.data(items.index(i, 2), Qt::BackgroundRole);
    EXPECT_EQ(fore.isValid(), cases[i].expectFore.isValid());
    EXPECT_EQ(back.isValid(), cases[i].expectBack.isValid());
    if (cases[i].expectFore.isValid()) {
      EXPECT_EQ(fore.value<QColor>().rgb(), cases[i].expectFore.value<QColor>().rgb());
      EXPECT_EQ(back.value<QColor>().rgb(), cases[i].expectBack.value<QColor>().rgb());
    }
  }
  // Without both colour sub-items the row keeps the view's colours.
  TListItem& shortRow = items.Add();
  shortRow.SubItems = QStringList(11, "clRed");
  EXPECT_FALSE(items.data(items.index(items.Count() - 1, 0), Qt::ForegroundRole).isValid());
}

// Mouse actions on the viewport, at the centre of a row's cell.
struct EntryViewMouse : EntryView {
  void SetUp() override {
    EntryView::SetUp();
    AddRows(4);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  QPoint RowPoint(int row) { return view.visualRect(items.index(row, 1)).center(); }
};

TEST_F(EntryViewMouse, ClickAndDoubleClickReportTheRow) {
  QSignalSpy clicked(&view, &TEntryListView::Clicked);
  QSignalSpy doubled(&view, &TEntryListView::DoubleClicked);

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(2));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toInt(), 2);
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({2}));

  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(0));
  EXPECT_EQ(view.SelectedRows(), std::vector<int>({0, 2}));

  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, RowPoint(1));
  ASSERT_EQ(doubled.count(), 1);
  EXPECT_EQ(doubled[0][0].toInt(), 1);

  const int clicks = clicked.count();
  QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, RowPoint(3));
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, RowPoint(1));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, view.viewport()->height() - 5));
  EXPECT_EQ(clicked.count(), clicks) << "middle and right clicks and clicks below the rows are no row clicks";
  EXPECT_EQ(doubled.count(), 1);
}

TEST_F(EntryViewMouse, ViewPaintedDuringAnUpdateShowsOnlyKnownRows) {
  // Long commands let the message loop run between rows, so the view paints mid-update.
  items.BeginUpdate();
  AddRows(200);
  items.Delete(0);
  items[0].SetFileName("renamed");
  view.viewport()->grab();
  EXPECT_FALSE(view.visualRect(items.index(10, 0)).isValid());
  items.EndUpdate();
  view.scrollTo(items.index(items.Count() - 1, 0));
  view.viewport()->grab();
  EXPECT_TRUE(view.visualRect(items.index(items.Count() - 1, 0)).isValid());
  EXPECT_EQ(Cell(items, 0, 0), "renamed");
}

// What actually reaches the screen: a pixel of the path column right of its short text.
QColor CellPixel(TEntryListView& view, int row, int column) {
  const QImage image = view.viewport()->grab().toImage();
  const QRect rect = view.visualRect(view.Items().index(row, column));
  return image.pixelColor(rect.right() - 4, rect.center().y());
}

TEST_F(EntryViewMouse, RowsDrawInTheirColoursSelectionAndBusyState) {
  items[1].SetBackColor("clYellow");
  items.Changed(1);
  EXPECT_EQ(CellPixel(view, 1, 1).rgb(), QColor(Qt::yellow).rgb());

  view.SetSelected(1, true);
  const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_EQ(CellPixel(view, 1, 1).rgb(), highlight.rgb()) << "selection wins, focused or not";

  view.setEnabled(false);
  const QColor face = view.palette().color(QPalette::Active, QPalette::Button);
  EXPECT_EQ(CellPixel(view, 1, 1).rgb(), face.rgb()) << "a disabled view draws every row alike";
  EXPECT_EQ(CellPixel(view, 2, 1).rgb(), face.rgb());
}

}  // namespace

// A header click sorts the rows themselves; the selection and the focused row move with them.
TEST_F(EntryView, HeaderClicksSortRowsAndSelectionFollows) {
  const struct {
    const char* name;
    const char* size;
    const char* rating;
  } kRows[] = {
      {"pic10.jpg", "1,234,567 bytes", "5"}, {"Pic2.jpg", "19,458 bytes", "10"},
      {"pic1.jpg", "731,601 bytes", "5"},    {"beach.jpg", "", "0"},
  };
  for (const auto& spec : kRows) {
    TListItem& row = items.Add();
    FillRow(row, spec.name);
    row.SetSize(spec.size);
    row.SetRating(spec.rating);
  }
  view.resize(900, 300);
  view.show();
  view.SetItemIndex(1);  // "Pic2.jpg"
  view.SetSelected(3, true);

  const struct {
    int column;
    const char* order;  // after one click on the column, then after a second one
    const char* reversed;
  } kClicks[] = {
      // Numbers by value, ignoring groups and units; an empty cell first.
      {2, "beach.jpg,Pic2.jpg,pic1.jpg,pic10.jpg", "pic10.jpg,pic1.jpg,Pic2.jpg,beach.jpg"},
      // Names as a person reads them; equal ratings keep their order both ways.
      {0, "beach.jpg,pic1.jpg,Pic2.jpg,pic10.jpg", "pic10.jpg,Pic2.jpg,pic1.jpg,beach.jpg"},
      {10, "beach.jpg,pic10.jpg,pic1.jpg,Pic2.jpg", "Pic2.jpg,pic10.jpg,pic1.jpg,beach.jpg"},
  };
  for (const auto& click : kClicks) {
    emit view.header()->sectionClicked(click.column);
    EXPECT_EQ(Captions(items), click.order) << click.column;
    EXPECT_EQ(view.header()->sortIndicatorSection(), click.column);
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    emit view.header()->sectionClicked(click.column);
    EXPECT_EQ(Captions(items), click.reversed) << click.column;
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The cells shown follow the rows, and so do the focus and the selection.
    EXPECT_EQ(Cell(items, 0, 0), items[0].FileName());
    ASSERT_GE(view.ItemIndex(), 0);
    EXPECT_EQ(items[view.ItemIndex()].FileName(), "Pic2.jpg");
    QStringList selected;
    for (int row : view.SelectedRows()) selected << items[row].FileName();
    selected.sort();
    EXPECT_EQ(selected, QStringList({"Pic2.jpg", "beach.jpg"}));
  }

  // New rows end the sorted order, and the header stops claiming one.
  FillRow(items.Add(), "added.jpg");
  EXPECT_FALSE(view.header()->isSortIndicatorShown());
  emit view.header()->sectionClicked(0);
  EXPECT_EQ(items[0].FileName(), "added.jpg");
  EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);

  // Rows still waiting for the end of an update are not sorted under the view's feet.
  items.BeginUpdate();
  FillRow(items.Add(), "aaa.jpg");
  emit view.header()->sectionClicked(0);
  items.EndUpdate();
  EXPECT_EQ(items[items.Count() - 1].FileName(), "aaa.jpg");
}

// A picture that cannot be read is "-1px" wide and high: it sorts below every real size, and
// a cell without digits below it.
TEST_F(EntryView, UnreadablePictureSizesSortBelowZero) {
  for (const char* width : {"640px", "-1px", "1,024px", "", "0px", "1px"}) {
    TListItem& row = items.Add();
    FillRow(row, QStringLiteral("w%1").arg(QLatin1String(width)));
    row.SetWidth(QLatin1String(width));
  }
  items.Sort(3, Qt::AscendingOrder);
  EXPECT_EQ(Captions(items), "w,w-1px,w0px,w1px,w640px,w1,024px");
  items.Sort(3, Qt::DescendingOrder);
  EXPECT_EQ(Captions(items), "w1,024px,w640px,w1px,w0px,w-1px,w");
}

// Number columns never cut their numbers short, whatever width a stored setting asks for; text
// columns keep the width they are given.
TEST_F(EntryView, NumberColumnsKeepTheirWidestNumberWhole) {
  const QString big = "2,111,115,222 bytes";
  const int textWidth = view.fontMetrics().horizontalAdvance(big);
  ASSERT_GT(textWidth, 100) << "the font is too small to show the fault";
  FillRow(items.Add(), QString(80, 'n'));  // a long name
  items.BeginUpdate();
  FillRow(items.Add(), "b.jpg");
  items[1].SetSize(big);
  // Rows added together are measured together: each number column finds its own widest row.
  const QString wide = "1,234,567,890,123px";
  FillRow(items.Add(), "c.jpg");
  items[2].SetWidth(wide);
  items.EndUpdate();
  EXPECT_GT(view.columnWidth(2), textWidth);
  EXPECT_GT(view.columnWidth(3), view.fontMetrics().horizontalAdvance(wide));
  EXPECT_EQ(view.columnWidth(0), 250);

  view.setColumnWidth(2, 100);  // as a section's stored widths do
  EXPECT_GT(view.columnWidth(2), textWidth);
  view.setColumnWidth(0, 120);
  EXPECT_EQ(view.columnWidth(0), 120);

  // A row edited in place is measured too; emptied views give the width back.
  items[0].SetRating("1234567890123456789012345");
  items.Changed(0);
  EXPECT_GT(view.columnWidth(10), view.fontMetrics().horizontalAdvance("1234567890123456789012345"));
  items.Clear();
  view.setColumnWidth(2, 100);
  EXPECT_EQ(view.columnWidth(2), 100);
}

// Views of one store hold the same rows: a change through one is the other's row, counts as a
// change of the other's rows and has it repaint; rows it does not hold leave it alone.
TEST(EntryRows, ViewsOfOneStoreShareRowsAndCountEachOthersChanges) {
  TEntryStore store;
  TListItems a, b, other;
  for (TListItems* items : {&a, &b, &other}) items->SetStore(&store);
  a.AddColumn("Name");
  for (const QString name : {"p1.jpg", "p2.jpg", "p3.jpg"}) {
    TListItem row;
    FillRow(row, name);
    a.Append(std::move(row));
  }
  for (int i = 0; i < a.Count(); ++i) b.AppendShared(a.Ref(i));
  TListItem lone;
  FillRow(lone, "lone.jpg");
  other.Append(std::move(lone));
  QSignalSpy repaints(&b, &TListItems::SharedRowsChanged);

  quint64 revision = b.Revision();
  a[1].SetTags("NEW");
  a.Changed(1);
  EXPECT_EQ(b[1].Tags(), "NEW");
  EXPECT_NE(b.Revision(), revision);
  EXPECT_EQ(repaints.count(), 1);

  // Changed in an update: counted for b when it ends.
  revision = b.Revision();
  a.BeginUpdate();
  a[2].SetTags("BATCH");
  EXPECT_EQ(b.Revision(), revision);
  a.EndUpdate();
  EXPECT_EQ(b[2].Tags(), "BATCH");
  EXPECT_NE(b.Revision(), revision);

  revision = b.Revision();
  EXPECT_EQ(a[0].FileName(), "p1.jpg");  // read through a mutable access, not said changed
  other[0].SetTags("ELSEWHERE");
  other.Changed(0);
  a.Delete(1);
  a.Sort(0, Qt::DescendingOrder);
  EXPECT_EQ(b.Revision(), revision);  // nothing b holds changed
  EXPECT_EQ(Captions(a), "p3.jpg,p1.jpg");
  EXPECT_EQ(Captions(b), "p1.jpg,p2.jpg,p3.jpg");
  EXPECT_EQ(b[1].Tags(), "NEW");

  // A view's revision never comes back to a value it had, whatever goes.
  const quint64 filled = a.Revision();
  a.Clear();
  EXPECT_GT(a.Revision(), filled);
  EXPECT_THROW(b.SetStore(&store), EHoardexError);  // only a view without rows changes store
}
