/*
 * Shows a bar chart with a text mark above each bar and a total below the chart. AddBar only
 * queues a bar; the next show event turns the queue into bar sets, categories and marks, scales
 * the value axis and places the marks. From then on FBars and FMarks run in step, and a bar's
 * index is also its category. A change of the plot area places the marks again, and marks that do
 * not fit raise the axis in turn.
 */
#include "dialogs/dlgchartreport.h"

#include "dialogs/formrows.h"
#include "widgets/dialogkeys.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Gap between a bar's top and its mark, and between marks stacked above one another.
constexpr qreal kMarkGap = 2;
// The most steps the value axis gets, as the step is rounded up and never down.
constexpr int kValueTicks = 5;

}  // namespace

// Rounds top / ticks up to 1, 2, 5 or 10 times a power of ten. For 115 and 5 ticks the raw step is
// 23 and the magnitude 10; 10 and 20 are too small, so the result is 50.
qint64 WholeTickInterval(double top, int ticks) {
  const double raw = top / std::max(ticks, 1);
  // Written as a negation so that NaN ends here too. It also keeps zero and negative values away
  // from the logarithm.
  if (!(raw > 1)) return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * magnitude >= raw) return static_cast<qint64>(std::llround(factor * magnitude));
  }
  // A fallback for the case that rounding leaves ten times the magnitude just below the raw step.
  return static_cast<qint64>(std::llround(10 * magnitude));
}

TfrmDLGChartReport::TfrmDLGChartReport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGChartReport");
  setWindowTitle(QStringLiteral("Report"));

  auto* chart = new QChart;
  chtReportBarSeries1 = new QStackedBarSeries;
  chtReportBarSeries1->setObjectName("chtReportBarSeries1");
  chart->addSeries(chtReportBarSeries1);

  chtReportLabelAxis = new QBarCategoryAxis;
  chtReportValueAxis = new QValueAxis;
  chtReportValueAxis->setLabelFormat(QStringLiteral("%.0f"));
  // Counts and kilobytes are whole numbers: ticks fall on whole numbers only, from 0.
  chtReportValueAxis->setTickType(QValueAxis::TicksDynamic);
  chtReportValueAxis->setTickAnchor(0);
  chart->addAxis(chtReportLabelAxis, Qt::AlignBottom);
  chart->addAxis(chtReportValueAxis, Qt::AlignLeft);
  // The series and both axes must already belong to the chart before they can be attached to each
  // other.
  chtReportBarSeries1->attachAxis(chtReportLabelAxis);
  chtReportBarSeries1->attachAxis(chtReportValueAxis);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  // The marks are placed in chart coordinates and do not follow the bars by themselves when the
  // plot area changes.
  connect(chart, &QChart::plotAreaChanged, this, &TfrmDLGChartReport::PlaceMarks);

  chtReport = new QChartView(chart, this);
  chtReport->setObjectName("chtReport");
  chtReport->setRubberBand(QChartView::NoRubberBand);
  chtReport->setRenderHint(QPainter::Antialiasing);

  stTotal = BoldLabel(QStringLiteral("Total : "), this, "stTotal");

  btnOK = new QPushButton(tr("OK"), this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chtReport, 1);
  layout->addWidget(stTotal);
  layout->addLayout(buttons);
  FixDialogSize(this, 871, 631);
  SetDialogKeys(this);
}

QChart* TfrmDLGChartReport::Chart() const { return chtReport->chart(); }

void TfrmDLGChartReport::SetTotal(const QString& text) { stTotal->setText(text); }

QString TfrmDLGChartReport::Total() const { return stTotal->text(); }

void TfrmDLGChartReport::AddBar(double value, const QString& label, const QColor& color) {
  FPending.append(TBar{value, label, color});
}

void TfrmDLGChartReport::showEvent(QShowEvent* event) {
  TakeBars();
  QDialog::showEvent(event);
}

void TfrmDLGChartReport::TakeBars() {
  if (FPending.isEmpty()) return;
  QList<QBarSet*> sets;
  QStringList categories = chtReportLabelAxis->categories();
  for (const TBar& pending : FPending) {
    auto* bar = new QBarSet(pending.Label);
    bar->setColor(pending.Color);
    bar->setBorderColor(pending.Color);
    // Zeros for all earlier bars put this one alone in its own category: the third bar holds 0, 0
    // and its value. That way each bar can have its own colour and legend entry although the
    // series is a stacked one.
    QList<qreal> values(FBars.size() + sets.size(), 0.0);
    values.append(pending.Value);
    bar->append(values);
    sets.append(bar);
    // Two sections may carry the same label text; the category axis would merge them.
    QString category = pending.Label;
    while (categories.contains(category)) category += QLatin1Char(' ');
    categories.append(category);
    // The chart is the mark's parent item, so it draws the mark and deletes it.
    FMarks.append(new QGraphicsSimpleTextItem(pending.Label, Chart()));
  }
  FPending.clear();
  // Must come before the loop below: the queue is empty now, so BarValue has to find every bar in
  // FBars.
  FBars.append(sets);
  chtReportBarSeries1->append(sets);
  double top = 0;
  for (int i = 0; i < FBars.size(); ++i) top = std::max(top, BarValue(i));
  chtReportLabelAxis->append(categories.mid(chtReportLabelAxis->count()));
  // Room above the highest bar for its mark; PlaceMarks adds more when the marks need it.
  SetValueRange(top > 0 ? top * 1.15 : 1);
  PlaceMarks();
}

// Ends the axis on a whole step: 115 gives a step of 50 and a range from 0 to 150. The top must be
// above zero, or the range would be empty.
void TfrmDLGChartReport::SetValueRange(double top) {
  const qint64 step = WholeTickInterval(top, kValueTicks);
  chtReportValueAxis->setTickInterval(static_cast<qreal>(step));
  chtReportValueAxis->setRange(0, static_cast<qreal>(step) * std::ceil(top / static_cast<qreal>(step)));
}

// A placed bar's value stands at its own index within its set, behind the zeros added by TakeBars.
// Higher indexes read the queue, so the index must stay below the number of both together.
double TfrmDLGChartReport::BarValue(int index) const {
  return index < FBars.size() ? FBars.at(index)->at(index) : FPending.at(index - FBars.size()).Value;
}

QStringList TfrmDLGChartReport::Marks() const {
  QStringList texts;
  for (const QGraphicsSimpleTextItem* mark : FMarks) texts.append(mark->text());
  for (const TBar& pending : FPending) texts.append(pending.Label);
  return texts;
}

// Only works out the boxes and moves nothing, so PlaceMarks can call it again after each change of
// the axis. Bars are taken from left to right: an earlier mark keeps its place and a later one
// gives way upwards.
QList<QRectF> TfrmDLGChartReport::MarkBoxes() const {
  const QRectF plot = Chart()->plotArea();
  QList<QRectF> placed;
  for (int i = 0; i < FMarks.size(); ++i) {
    const QPointF top = Chart()->mapToPosition(QPointF(i, BarValue(i)), chtReportBarSeries1);
    const QSizeF size = FMarks[i]->boundingRect().size();
    // Centred on its bar, but never past either side of the plot, where it would be cut.
    const qreal left = std::clamp(top.x() - size.width() / 2, plot.left(),
                                  std::max(plot.left(), plot.right() - size.width()));
    QRectF box(QPointF(left, top.y() - kMarkGap - size.height()), size);
    // Above any mark already placed that it would cover, as often as that happens.
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& other : placed) {
        // The gap above and below a mark counts as taken. A hit lifts the box until it only
        // touches that edge, which no longer counts as an overlap, so each move goes up and the
        // loop ends.
        if (box.intersects(other.adjusted(0, -kMarkGap, 0, kMarkGap))) {
          box.moveBottom(other.top() - kMarkGap);
          moved = true;
        }
      }
    }
    placed.append(box);
  }
  return placed;
}

void TfrmDLGChartReport::PlaceMarks() {
  // A new value range can change the plot area, which calls this method again through
  // plotAreaChanged. The flag stops that inner call.
  if (FPlacing) return;
  FPlacing = true;
  QList<QRectF> boxes = MarkBoxes();
  // Marks stacked above the plot would be cut: the value axis grows until they fit under its
  // top (a few rounds, as each one moves the bars).
  for (int round = 0; round < 8 && !boxes.isEmpty(); ++round) {
    qreal highest = boxes.first().top();
    for (const QRectF& box : boxes) highest = std::min(highest, box.top());
    const QRectF plot = Chart()->plotArea();
    const qreal over = plot.top() - highest;
    // Stops when all marks fit, or when they stand out by the plot's full height or more, where
    // the division below would be by zero or give a negative top.
    if (over <= 0 || plot.height() <= over) break;
    // With a maximum of 150, a plot 400 high and marks 40 over, this asks for 150 * 400 / 360 + 1,
    // about 168, which SetValueRange rounds up to 200. The added 1 makes sure the range grows.
    SetValueRange(chtReportValueAxis->max() * plot.height() / (plot.height() - over) + 1);
    boxes = MarkBoxes();
  }
  for (int i = 0; i < FMarks.size(); ++i) FMarks[i]->setPos(boxes[i].topLeft());
  FPlacing = false;
}
