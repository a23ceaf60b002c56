// Entry views with a collection-sized row count: filling 100,000 rows inside one update, and
// painting a screenful while scrolled to the middle (the per-row colour and mark look-ups).
#include "widgets/entrylist.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRows = 100000;

void Fill(TListItems& items, int rows) {
  items.BeginUpdate();
  for (int i = 0; i < rows; ++i) {
    TListItem& row = items.Add();
    row.Caption = QStringLiteral("IMG_%1.jpg").arg(i);
    row.SubItems.reserve(44);
    row.SubItems << QStringLiteral("/home/user/Pictures/Holiday/") << QStringLiteral("1,234,567 bytes")
                 << QStringLiteral("4,000px") << QStringLiteral("3,000px")
                 << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e") << row.Caption
                 << QString() << QStringLiteral("BEACH,SUN") << QString() << QStringLiteral("0")
                 << (i % 3 == 0 ? QStringLiteral("clRed") : QStringLiteral("clWindowText"))
                 << QStringLiteral("clWindow") << QStringLiteral("{00000000-0000-0000-0000-000000000000}")
                 << QStringLiteral("Holiday");
    for (int k = 0; k < 30; ++k) row.SubItems << QString();
    row.ImageIndex = i % 10 == 0 ? kEntryImageFavourite : kEntryImageNormal;
    row.StateIndex = i % 7 == 0 ? kEntryStateMissing : -1;
  }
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

// One summary line for the performance check: filling a view with 100,000 rows must stay well
// under a second.
void ReportFillRatio() {
  constexpr double kBudgetSeconds = 1.0;
  TEntryListView view;
  SetupEntryColumns(&view);
  view.resize(1200, 800);
  view.show();
  QElapsedTimer timer;
  timer.start();
  Fill(view.Items(), kRows);
  QCoreApplication::processEvents();
  const double seconds = timer.nsecsElapsed() / 1e9;
  std::printf("ratio entrylist-fill: %.2f (target <= 1.00)\n", seconds / kBudgetSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReportFillRatio();
  return 0;
}
