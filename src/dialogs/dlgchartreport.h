#pragma once
// The report chart: one red bar per value, each marked with its label above it, the labels also
// along the bottom axis, and a bold total line below. The creator adds the bars, sets the titles
// and the total line, and shows it modally; it has only an OK button.

#include <QDialog>
#include <QList>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLabel;
class QPushButton;
class QValueAxis;

class TfrmDLGChartReport : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGChartReport(QWidget* parent = nullptr);

  // Appends a bar of height `value` to the right of the others.
  void AddBar(double value, const QString& label);
  int BarCount() const;
  // The chart's title and the titles of its left (values) and bottom (labels) axes.
  void SetTitles(const QString& chartTitle, const QString& valueTitle,
                 const QString& labelTitle = QString());
  // The texts shown above the bars, left to right.
  QStringList Marks() const;

  QChart* Chart() const;

  QChartView* chtReport = nullptr;
  QBarSeries* chtReportBarSeries1 = nullptr;
  QBarSet* chtReportBars = nullptr;
  QBarCategoryAxis* chtReportLabelAxis = nullptr;
  QValueAxis* chtReportValueAxis = nullptr;
  QLabel* stTotal = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  // Puts each mark centred above its bar; runs whenever the plot area moves.
  void PlaceMarks();

  QList<QGraphicsSimpleTextItem*> FMarks;
};
