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
  chart->addAxis(chtReportLabelAxis, Qt::AlignBottom);
  chart->addAxis(chtReportValueAxis, Qt::AlignLeft);
  chtReportBarSeries1->attachAxis(chtReportLabelAxis);
  chtReportBarSeries1->attachAxis(chtReportValueAxis);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignRight);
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
    QList<qreal> values(FBars.size() + sets.size(), 0.0);
    values.append(pending.Value);
    bar->append(values);
    sets.append(bar);
    // Two sections may carry the same label text; the category axis would merge them.
    QString category = pending.Label;
    while (categories.contains(category)) category += QLatin1Char(' ');
    categories.append(category);
    FMarks.append(new QGraphicsSimpleTextItem(pending.Label, Chart()));
  }
  FPending.clear();
  FBars.append(sets);
  chtReportBarSeries1->append(sets);
  double top = 0;
  for (int i = 0; i < FBars.size(); ++i) top = std::max(top, BarValue(i));
  chtReportLabelAxis->append(categories.mid(chtReportLabelAxis->count()));
  // Room above the highest bar for its mark.
  chtReportValueAxis->setRange(0, top > 0 ? top * 1.15 : 1);
  PlaceMarks();
}

int TfrmDLGChartReport::BarCount() const { return static_cast<int>(FBars.size() + FPending.size()); }

double TfrmDLGChartReport::BarValue(int index) const {
  return index < FBars.size() ? FBars.at(index)->at(index) : FPending.at(index - FBars.size()).Value;
}

QColor TfrmDLGChartReport::BarColor(int index) const {
  return index < FBars.size() ? FBars.at(index)->color() : FPending.at(index - FBars.size()).Color;
}

void TfrmDLGChartReport::SetTitles(const QString& chartTitle, const QString& valueTitle,
                                   const QString& labelTitle) {
  Chart()->setTitle(chartTitle);
  chtReportValueAxis->setTitleText(valueTitle);
  chtReportLabelAxis->setTitleText(labelTitle);
}

QStringList TfrmDLGChartReport::Marks() const {
  QStringList texts;
  for (const QGraphicsSimpleTextItem* mark : FMarks) texts.append(mark->text());
  for (const TBar& pending : FPending) texts.append(pending.Label);
  return texts;
}

void TfrmDLGChartReport::PlaceMarks() {
  for (int i = 0; i < FMarks.size(); ++i) {
    QGraphicsSimpleTextItem* mark = FMarks[i];
    const QPointF top = Chart()->mapToPosition(QPointF(i, BarValue(i)), chtReportBarSeries1);
    const QRectF box = mark->boundingRect();
    mark->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
  }
}
