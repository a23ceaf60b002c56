// Starting Pictavo with a collection on its command line, against opening the same collection
// in a window that runs already.
//
//   start-open   the real program started headless with the 100,000-entry collection as its
//                argument, from the start of the process until it is idle with the collection
//                open and prints its caption (HOARDEX_QUIT_WHEN_IDLE), vs LoadCollection of the
//                same file into a running, empty window
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "shared/heaptuning.h"
#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

namespace {

// Seconds one start of the program takes; negative when it failed or did not open the file.
double StartOnce(const QString& file) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOARDEX_QUIT_WHEN_IDLE"), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer clock;
  clock.start();
  program.start(QStringLiteral(HOARDEX_PICTAVO), {file});
  // Idle is when the program prints its caption; closing afterwards is not part of the start.
  while (!program.canReadLine() && program.state() != QProcess::NotRunning) program.waitForReadyRead(20);
  const double seconds = clock.nsecsElapsed() / 1e9;
  if (!program.waitForFinished(300000) || program.exitCode() != 0) return -1;
  const QString shown = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
  if (!shown.contains(QFileInfo(file).fileName()) || shown.contains(QStringLiteral("box: "))) {
    std::fprintf(stderr, "the program showed: %s\n", qPrintable(shown));
    return -1;
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  // The running window of the baseline is the program's own, heap tuning included.
  TuneHeapForLargeCollections();
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, 3);

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240613);
  const QString& work = copy.File;
  const double megabytes = copy.Generated.Bytes / 1e6;

  // The baseline: a window that runs already opens the file. The first, untimed load writes
  // the backup ZIP, which the timed loads and the program's starts then find up to date.
  double load = 1e9;
  {
    auto form = std::make_unique<TfrmMain>(kImageVariant);
    form->FormCreate();
    // The first load of a process works on a fresh heap, as a start does; shown for comparison.
    const double first = BestOf(1, [&] { form->LoadCollection(work); });
    if (form->lvAll->Items().Count() != 100000) {
      std::fprintf(stderr, "loaded %d rows, expected 100000\n", form->lvAll->Items().Count());
      return 2;
    }
    for (int i = 0; i < runs; ++i) {
      {
        TCommandContext context(*form);
        actFileNewExecute(context);
      }
      load = std::min(load, BestOf(1, [&] { form->LoadCollection(work); }));
    }
    std::printf("first load in this process %.0f ms, later loads (best) %.0f ms\n", first * 1000, load * 1000);
  }

  double start = 1e9;
  for (int i = 0; i < runs; ++i) {
    const double seconds = StartOnce(work);
    if (seconds < 0) return 2;
    start = std::min(start, seconds);
  }

  RatioReport report;
  report.Add("start-open", start, load, 1.3, megabytes);
  return report.Print();
}
