/*
 * Feeds bars to the report dialog with AddBar and reads back the Qt Charts objects it makes of
 * them: one stacked series, two axes, the legend and the text items used as marks. The bars reach
 * the chart when the dialog is first shown, so each test calls show() or exec() before it looks
 * there. Positions are read inside a ModalAnswer callback, while exec() has the window open and
 * laid out, and are compared once it has closed.
 */
#include "dialogs/dlgchartreport.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLegend>
#include <QLegendMarker>
#include <QStackedBarSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QValueAxis>

#include <cmath>

namespace {

// Finds only direct children of the chart, so the marks have to be parented to it. childItems()
// returns them in stacking order, which for equal Z values is the order they were added; the
// position test relies on this to pair mark i with bar i.
QList<QGraphicsSimpleTextItem*> MarkItems(QChart* chart) {
  QList<QGraphicsSimpleTextItem*> marks;
  for (QGraphicsItem* item : chart->childItems())
    if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) marks << text;
  return marks;
}

// The chart's one series and its two axes, as the chart holds them.
QStackedBarSeries* Bars(const TfrmDLGChartReport& dlg) {
  // Null when the chart has no series or its first is of another kind; the axis helpers below
  // behave alike.
  return qobject_cast<QStackedBarSeries*>(dlg.Chart()->series().value(0));
}
QBarCategoryAxis* LabelAxis(const TfrmDLGChartReport& dlg) {
  return qobject_cast<QBarCategoryAxis*>(dlg.Chart()->axes(Qt::Horizontal).value(0));
}
QValueAxis* ValueAxis(const TfrmDLGChartReport& dlg) {
  return qobject_cast<QValueAxis*>(dlg.Chart()->axes(Qt::Vertical).value(0));
}

}  // namespace

TEST(DLGChartReport, BarsCarryTheirValuesAndLabelsOnTheAxisAndAsMarks) {
  TfrmDLGChartReport dlg;
  dlg.AddBar(4, "Trees 4kb");
  dlg.AddBar(1234, "Sea 1,234 items");
  dlg.AddBar(0, "Empty 0 items", QColor(10, 200, 30));
  dlg.show();  // the chart takes the bars when it is first shown

  EXPECT_EQ(dlg.windowTitle(), "Report");
  // One bar set for each bar, not one set holding all the values, because colour and legend entry
  // belong to a set.
  ASSERT_EQ(Bars(dlg)->count(), 3);
  EXPECT_EQ(dlg.BarValue(1), 1234);
  // Red unless given a colour of its own; the legend names each bar in its colour.
  EXPECT_EQ(Bars(dlg)->barSets()[0]->color(), QColor(Qt::red));
  EXPECT_EQ(Bars(dlg)->barSets()[2]->color(), QColor(10, 200, 30));
  const QList<QLegendMarker*> legend = dlg.Chart()->legend()->markers(Bars(dlg));
  ASSERT_EQ(legend.size(), 3);
  EXPECT_EQ(legend[2]->label(), "Empty 0 items");
  EXPECT_EQ(legend[2]->brush().color(), QColor(10, 200, 30));
  // Each bar stands alone in its place: nothing of another bar is stacked on it.
  for (int set = 0; set < 3; ++set) {
    for (int place = 0; place < 3; ++place) {
      // Set 1, for example, must read 0, 1234, 0 across the three places.
      if (place != set) {
        EXPECT_EQ(Bars(dlg)->barSets()[set]->at(place), 0) << set << place;
      }
    }
  }
  const QStringList labels = {"Trees 4kb", "Sea 1,234 items", "Empty 0 items"};
  EXPECT_EQ(LabelAxis(dlg)->categories(), labels);
  EXPECT_EQ(dlg.Marks(), labels);
  EXPECT_EQ(MarkItems(dlg.Chart()).size(), 3);
  // Not an exact match, as the axis may end above the highest bar.
  EXPECT_GE(ValueAxis(dlg)->max(), 1234);
  ASSERT_EQ(dlg.Chart()->series().size(), 1);
  EXPECT_EQ(Bars(dlg)->objectName(), "chtReportBarSeries1");
  EXPECT_TRUE(testsupport::child<QLabel>(&dlg, "stTotal")->font().bold());
}

// Shown, each mark sits centred above its own bar, left to right, inside the plot.
TEST(DLGChartReport, ShownModallyMarksSitAboveTheirBarsAndOkCloses) {
  TfrmDLGChartReport dlg;
  dlg.AddBar(10, "A 10 items");
  dlg.AddBar(30, "B 30 items");
  dlg.SetTotal("Total Items In Collection: 40 in 2 sections.");
  QList<QPointF> barTops;
  QList<QRectF> markBoxes;
  // exec() blocks until the dialog closes, so this callback both takes the measurements and
  // presses OK.
  testsupport::ModalAnswer answer([&](QWidget* w) {
    for (int i = 0; i < 2; ++i) {
      barTops << dlg.Chart()->mapToPosition(QPointF(i, dlg.BarValue(i)),
                                            Bars(dlg));
    }
    // A mark's parent is the chart, so this puts its box in the chart's coordinates, the same ones
    // mapToPosition gives for the bar tops.
    for (QGraphicsSimpleTextItem* mark : MarkItems(dlg.Chart()))
      markBoxes << mark->mapRectToParent(mark->boundingRect());
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  ASSERT_TRUE(answer.answered());
  ASSERT_EQ(markBoxes.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(markBoxes[i].center().x(), barTops[i].x(), 1.0) << i;
    // y grows downwards, so a mark above its bar has a bottom no greater than the bar's top.
    EXPECT_LE(markBoxes[i].bottom(), barTops[i].y()) << i;
    EXPECT_TRUE(dlg.Chart()->plotArea().contains(markBoxes[i].center())) << i;
  }
  EXPECT_LT(barTops[0].x(), barTops[1].x());
  EXPECT_GT(barTops[0].y(), barTops[1].y());  // the lower bar's top is further down
}

TEST(DLGChartReport, ValueTicksFallOnWholeNumbers) {
  // The expected intervals fit the top divided by 5 and rounded up to a 1, 2 or 5 step, never
  // below 1: 8.05 / 5 = 1.61 gives 2, 23 / 5 = 4.6 gives 5, and 1419.1 / 5 = 283.8 is past 200 and
  // gives 500.
  const struct {
    double top;
    qint64 interval;
  } cases[] = {{0.5, 1}, {1, 1}, {3.45, 1}, {8.05, 2}, {23, 5}, {1419.1, 500}};
  for (const auto& c : cases) EXPECT_EQ(WholeTickInterval(c.top, 5), c.interval) << c.top;

  TfrmDLGChartReport dlg;
  for (int value : {2, 5, 7}) dlg.AddBar(value, QString("S %1 items").arg(value));
  dlg.show();
  QValueAxis* axis = ValueAxis(dlg);
  // Dynamic ticks are counted from the anchor in steps of the interval, so an anchor of 0 and a
  // whole interval keep them all on whole numbers. A fixed number of ticks spread over the range
  // could fall on fractions.
  EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
  EXPECT_EQ(axis->tickAnchor(), 0);
  EXPECT_GE(axis->tickInterval(), 1);
  EXPECT_EQ(axis->tickInterval(), std::round(axis->tickInterval()));
  EXPECT_EQ(axis->min(), 0);
  EXPECT_GE(axis->max(), 7);
  // The axis ends on a tick, so its maximum is a multiple of the interval.
  EXPECT_EQ(std::fmod(axis->max(), axis->tickInterval()), 0) << axis->max();
  EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "the report window has a fixed size";
}

// Many bars with long labels: each mark clear of the others and inside the plot, none cut.
TEST(DLGChartReport, MarksOfManyBarsNeitherOverlapNorLeaveThePlot) {
  TfrmDLGChartReport dlg;
  // Values run 40, 41, 42, 40 and so on. With bars of nearly equal height, marks placed straight
  // above them would all lie at about the same level and run into each other.
  for (int i = 0; i < 14; ++i) dlg.AddBar(40 + (i % 3), QString("Holiday pictures %1 1,234 items").arg(i));
  QList<QRectF> boxes;
  QRectF plot;
  testsupport::ModalAnswer answer([&](QWidget* w) {
    plot = dlg.Chart()->plotArea();
    for (QGraphicsSimpleTextItem* mark : MarkItems(dlg.Chart())) boxes << mark->mapRectToParent(mark->boundingRect());
    testsupport::clickButton(w, "btnOK");
  });
  dlg.exec();
  ASSERT_TRUE(answer.answered());
  ASSERT_EQ(boxes.size(), 14);
  for (int i = 0; i < boxes.size(); ++i) {
    // Half a unit of slack allows for rounding at the edges of the plot.
    EXPECT_GE(boxes[i].left(), plot.left() - 0.5) << i;
    EXPECT_LE(boxes[i].right(), plot.right() + 0.5) << i;
    EXPECT_GE(boxes[i].top(), plot.top() - 0.5) << i;
    for (int j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
  }
}
