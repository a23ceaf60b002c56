// The 5 s header tick on a 100,000-entry collection whose saved file has not changed since the
// last tick, against counting the entry total from the file as the tick would without its cache.
// The window keeps the file's parse between commands, so the count the window itself makes would
// be cached as well: the baseline reads and parses the file afresh each time.
//
//   header-tick   tmrUpdateHeaderTimer with the file unchanged vs the total counted from the file
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/bigini.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/headercontrol.h"

namespace {

constexpr int kRuns = 5;

// The entry total as the header states it, from the file on disk: every section's "Count".
long long CountFromFile(const QString& file, QTreeWidget* sections) {
  TBigIniFile ini(file);
  long long total = 0;
  for (int i = 0; i < sections->topLevelItemCount(); ++i)
    total += ini.ReadInteger(sections->topLevelItem(i)->text(0), QStringLiteral("Count"), 0);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240613);
  const GeneratedCollection& generated = copy.Generated;
  const QString& work = copy.File;

  auto form = std::make_unique<TfrmMain>(kImageVariant);
  form->FormCreate();
  form->LoadCollection(work);
  form->tmrUpdateHeaderTimer();
  const QString total = form->hdrCollection->SectionText(1);
  if (total != QStringLiteral("100,000 : Images")) {
    std::fprintf(stderr, "header shows \"%s\"\n", qPrintable(total));
    return 2;
  }

  if (const long long counted = CountFromFile(work, form->tvSections); counted != 100000) {
    std::fprintf(stderr, "the file counts %lld entries\n", counted);
    return 2;
  }

  RatioReport report;
  const double cached = BestOf(kRuns, [&] { form->tmrUpdateHeaderTimer(); });
  const double counted = BestOf(kRuns, [&] { CountFromFile(work, form->tvSections); });
  report.Add("header-tick", cached, counted, 0.01, generated.Bytes / 1e6);
  const int failed = report.Print();
  form.reset();
  return failed;
}
