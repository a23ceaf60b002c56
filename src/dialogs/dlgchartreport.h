#pragma once
// The report chart: one bar per value in its own colour (red unless the creator gives one), each
// marked with its label above it, the labels also along the bottom axis and, with their colours,
// in the legend, and a bold total line below. The creator adds the bars, sets the
// total line, and shows it modally; it has only an OK button.

#include <QDialog>
#include <QList>

#include <QColor>
#include <QRectF>

class QBarCategoryAxis;
class QBarSet;
class QStackedBarSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLabel;
class QPushButton;
class QValueAxis;

// The interval of whole-number ticks (1, 2 or 5 times a power of ten, at least 1) that divides
// 0 to `top` into at most about `ticks` steps.
qint64 WholeTickInterval(double top, int ticks);

class TfrmDLGChartReport : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGChartReport(QWidget* parent = nullptr);

  // Appends a bar of height `value` to the right of the others. The chart takes the bars when it
  // is first shown: built one by one, its layout would be redone for every bar.
  void AddBar(double value, const QString& label, const QColor& color = QColor(Qt::red));
  double BarValue(int index) const;
  // The texts shown above the bars, left to right.
  QStringList Marks() const;

  // The bold total line below the chart.
  void SetTotal(const QString& text);
  QString Total() const;

  QChart* Chart() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QChartView* chtReport = nullptr;
  // Each bar is a set of its own, zero below the bars before it, so that it can take its own
  // colour and legend entry while standing alone at full width in its place.
  QStackedBarSeries* chtReportBarSeries1 = nullptr;
  QBarCategoryAxis* chtReportLabelAxis = nullptr;
  QValueAxis* chtReportValueAxis = nullptr;
  QLabel* stTotal = nullptr;
  QPushButton* btnOK = nullptr;

  // Hands the bars added since the last time to the chart, all at once.
  void TakeBars();
  // Puts each mark above its bar, clear of the other marks and inside the plot; runs whenever
  // the plot area moves.
  void PlaceMarks();
  // Where the marks go for the bars as they stand, left to right.
  QList<QRectF> MarkBoxes() const;
  // The value axis from 0 to at least `top`, ticked at whole numbers.
  void SetValueRange(double top);

  struct TBar {
    double Value;
    QString Label;
    QColor Color;
  };
  QList<TBar> FPending;
  QList<QBarSet*> FBars;
  QList<QGraphicsSimpleTextItem*> FMarks;
  bool FPlacing = false;
};
