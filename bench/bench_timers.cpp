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
#include "catalogue/variant.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/headercontrol.h"

namespace {

constexpr int kRuns = 5;

}  // namespace

int main(int argc, char** argv) {
  // Nothing the benchmark writes may reach the settings of the person running it.
  QTemporaryDir home;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    setenv(var, QFile::encodeName(home.path()).constData(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("HOARDEX_WALLPAPER_BACKEND", "none", 1);
  QApplication app(argc, argv);

  CollectionOptions options;
  options.Seed = 20240613;
  const GeneratedCollection generated = GenerateCollection(options);
  const QString work = home.path() + QStringLiteral("/bench.Pictavo");
  QFile::remove(work);
  if (!QFile::copy(generated.FileName, work)) {
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(generated.FileName));
    return 2;
  }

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
