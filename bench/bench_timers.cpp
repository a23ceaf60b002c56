// The 5 s header tick on a 100,000-entry collection whose saved file has not changed since the
// last tick, against counting the entry total from the file as the tick would without its cache.
//
//   header-tick   tmrUpdateHeaderTimer with the file unchanged vs UpdateCollectionHeader
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/headercontrol.h"

namespace {

constexpr int kRuns = 5;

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

  RatioReport report;
  const double cached = BestOf(kRuns, [&] { form->tmrUpdateHeaderTimer(); });
  const double counted = BestOf(kRuns, [&] { form->UpdateCollectionHeader(); });
  report.Add("header-tick", cached, counted, 0.01, generated.Bytes / 1e6);
  const int failed = report.Print();
  form.reset();
  return failed;
}
