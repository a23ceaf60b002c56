// Entry views with a collection-sized row count: filling 100,000 rows inside one update, and
// painting a screenful while scrolled to the middle (the per-row colour and mark look-ups).
//
//   entrylist-fill   a shown view filled with 100,000 rows and brought up to date
//                    vs the same rows built in a plain container
#include "support/bench_env.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 3;

// One entry row as the collection loader builds it.
void FillRow(TListItem& row, int i) {
  row.SetFileName(QStringLiteral("IMG_%1.jpg").arg(i));
  row.SubItems << QStringLiteral("/home/user/Pictures/Holiday/") << QStringLiteral("1,234,567 bytes")
               << QStringLiteral("4,000px") << QStringLiteral("3,000px")
               << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e") << row.FileName()
               << QString() << QStringLiteral("BEACH,SUN") << QString() << QStringLiteral("0")
               << (i % 3 == 0 ? QStringLiteral("clRed") : QStringLiteral("clWindowText"))
               << QStringLiteral("clWindow") << QStringLiteral("{00000000-0000-0000-0000-000000000000}")
               << QStringLiteral("Holiday");
  for (int k = 0; k < 30; ++k) row.SubItems << QString();
  row.ImageIndex = i % 10 == 0 ? kEntryImageFavourite : kEntryImageNormal;
  row.StateIndex = i % 7 == 0 ? kEntryStateMissing : -1;
}

void Fill(TListItems& items, int rows) {
  items.BeginUpdate();
  for (int i = 0; i < rows; ++i) FillRow(items.Add(), i);
  items.EndUpdate();
}

void BM_FillUnderUpdate(benchmark::State& state) {
  for (auto _ : state) {
    TEntryListView view;
    SetupEntryColumns(&view);
    view.resize(1200, 800);
    view.show();
    Fill(view.Items(), static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(view.Items().rowCount());
  }
}
BENCHMARK(BM_FillUnderUpdate)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintScrolled(benchmark::State& state) {
  TEntryListView view;
  SetupEntryColumns(&view);
  view.resize(1200, 800);
  view.show();
  Fill(view.Items(), kRows);
  QCoreApplication::processEvents();
  QScrollBar* bar = view.verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((bar->maximum() / 2 + (step++ % 50) * 20));
    benchmark::DoNotOptimize(view.viewport()->grab());
  }
}
BENCHMARK(BM_PaintScrolled)->Unit(benchmark::kMillisecond);

// The ratio line: a shown view filled with 100,000 rows and brought up to date, against the
// same rows built in a plain container, so the view's own cost is what is measured.
int ReportFillRatio(int runs) {
  double seconds = 0;
  {
    TEntryListView view;
    SetupEntryColumns(&view);
    view.resize(1200, 800);
    view.show();
    seconds = BestOf(runs, [&] {
      view.Items().Clear();
      Fill(view.Items(), kRows);
      QCoreApplication::processEvents();
    });
  }
  std::deque<TListItem> rows;
  const double baseline = BestOf(runs, [&] {
    rows.clear();
    for (int i = 0; i < kRows; ++i) FillRow(rows.emplace_back(), i);
  });
  double bytes = 0;
  for (const TListItem& row : rows) {
    bytes += row.FileName().size() * 2;
    for (const QString& sub : row.SubItems.mid(0)) bytes += sub.size() * 2;
  }
  const double megabytes = bytes / 1e6;
  RatioReport report;
  report.Add("entrylist-fill", seconds, baseline, 2, megabytes);
  return report.Print();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ReportFillRatio(runs);
}
