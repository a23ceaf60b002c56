// The reports over the generated 100,000-entry collection (100 sections), run through the main
// window headless, against loading the collection into a TBigIniFile:
//   report-missing: the missing-files report (no entry's file exists: 100,000 lines, as HTML)
//   report-chart:   the size chart (every entry's size summed per section, the chart shown)
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "catalogue/commandcontext.h"
#include "catalogue/mainwindow.h"
#include "catalogue/reports/handlers.h"
#include "collection/variant.h"
#include "shared/bigini.h"
#include "support/agree.h"
#include "support/bench_env.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 3);
  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240615);
  const double megabytes = copy.Generated.Bytes / 1e6;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->LoadCollection(copy.File);
  if (form->lvAll->Items().Count() != 100000) {
    std::fprintf(stderr, "loaded %d rows, expected 100000\n", form->lvAll->Items().Count());
    return 2;
  }
  const double baseline = BestOf(repetitions, [&] { TBigIniFile ini(copy.File); });

  TCommandContext context(*form);
  const QString report = home.filePath(QStringLiteral("missing.html"));
  TDocumentsGoNowhere documents;
  testsupport::AnswerEvery answers(AgreeWith(report), testsupport::kBenchPollMs);
  const double missing = BestOf(repetitions, [&] {
    QFile::remove(report);
    actReportsMissingReportExecute(context);
  });
  // Eight opening lines, one per missing file, three closing ones.
  QFile written(report);
  if (!written.open(QIODevice::ReadOnly) || written.readAll().count("\r\n") != 100000 + 11) {
    std::fprintf(stderr, "the report does not list every missing file\n");
    return 2;
  }
  const int before = answers.answered();
  const double chart = BestOf(repetitions, [&] { actReportSectionSizeBytesExecute(context); });
  if (answers.answered() - before != repetitions) {
    std::fprintf(stderr, "the chart was not shown once per run\n");
    return 2;
  }

  RatioReport ratios;
  ratios.Add("report-missing", missing, baseline, 3, megabytes);
  ratios.Add("report-chart", chart, baseline, 2, megabytes);
  return ratios.Print();
}
