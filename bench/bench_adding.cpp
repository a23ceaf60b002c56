// Adding files to a section, headless, with property scanning on:
//   add-folder: the adding loop over 1,000 pictures of about 1 MB (JPEG and PNG, 3000x2000)
//               against md5sum over the same files;
//   add-scale:  adding 10,000 small files against adding 1,000 of them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/pathutils.h"
#include "support/gen_pictures.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kPictures = 1000;
constexpr int kSmallFiles = 10000;
int kRuns = 3;  // the first argument changes it

QString g_bigFolder, g_smallFolder, g_collection;
QStringList g_bigFiles, g_smallFiles;
TfrmMain* g_form = nullptr;

// An open collection with one empty, selected section and every automatic field on.
void ResetSection() {
  g_form->lvContents->Items().Clear();
  g_form->lvFiltered->Items().Clear();
  g_form->lvAll->Items().Clear();
}

void SetUpForm() {
  g_form = new TfrmMain(kImageVariant);
  g_form->Document().SetFileName(g_collection);
  rProperties properties = g_form->Document().Properties();
  properties.Options = rProjectOptions{};
  properties.Options.ScanProperties = true;
  g_form->Document().LoadProperties(properties);
  g_form->FGlobalTags = {"BENCH", "PIC"};
  g_form->FPublishersList = {"Blue Sky"};
  g_form->Document().LoadSections({TSectionInfo{QStringLiteral("Bench")}});
  QTreeWidgetItem* node = g_form->FindSectionNode(QStringLiteral("Bench"));
  g_form->tvSections->setCurrentItem(node);
  node->setSelected(true);
}

// The best time of adding `files` to the emptied section; `rows` gets the rows added.
double TimeAdding(const QStringList& files, int& rows) {
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < kRuns; ++i) {
    ResetSection();
    best = std::min(best, BestOf(1, [&] { g_form->RunAddLoop(files, QStringLiteral(") Item ["), true); }));
    rows = g_form->lvContents->Items().Count();
  }
  return best;
}

double BaselineMd5sum() { return BestOf(kRuns, [] { RunMd5sum(g_bigFiles); }); }

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  kRuns = RepetitionsFromArgs(argc, argv, kRuns);
  QTemporaryDir dir;
  g_bigFolder = dir.filePath(QStringLiteral("big"));
  g_smallFolder = dir.filePath(QStringLiteral("small"));
  g_collection = dir.filePath(QStringLiteral("bench.Pictavo"));
  QDir().mkpath(g_bigFolder);
  QDir().mkpath(g_smallFolder);
  QFile collection(g_collection);
  if (!dir.isValid() || !collection.open(QIODevice::WriteOnly) || !GenerateBigPictures(g_bigFolder, kPictures, g_bigFiles) ||
      !GenerateSmallPictures(g_smallFolder, kSmallFiles, g_smallFiles)) {
    std::fprintf(stderr, "cannot write the test files in %s\n", qPrintable(dir.path()));
    return 1;
  }
  collection.write("[Sections]\r\nCount=1\r\n1=Bench\r\n");
  collection.close();
  WarmCache(g_bigFiles);
  WarmCache(g_smallFiles);
  SetUpForm();

  RatioReport report;
  QStringList folderFiles;
  FindFiles(g_bigFolder, folderFiles, QStringLiteral(" .jpg .png "), false);
  int folderRows = 0, rows1k = 0, rows10k = 0;
  const double md5sum = BaselineMd5sum();
  const double folder = TimeAdding(folderFiles, folderRows);
  report.Add("add-folder", folder, md5sum, 1.5, double(TotalBytes(g_bigFiles)) / 1e6);
  const double small1k = TimeAdding(g_smallFiles.mid(0, kSmallFiles / 10), rows1k);
  const double small10k = TimeAdding(g_smallFiles, rows10k);
  int status = report.Print();
  // Ten times the files in one section should cost about ten times the time.
  const double scale = small10k / small1k;
  std::printf("ratio add-scale: %.2f (target <= 12)  measured %.1f ms for %d files, baseline %.1f ms for %d files\n",
              scale, small10k * 1000, kSmallFiles, small1k * 1000, kSmallFiles / 10);
  if (scale > 12) status = 1;
  if (folderRows != kPictures || rows1k != kSmallFiles / 10 || rows10k != kSmallFiles) {
    std::fprintf(stderr, "rows added: %d of %d pictures, %d of %d and %d of %d small files\n",
                 folderRows, kPictures, rows1k, kSmallFiles / 10, rows10k, kSmallFiles);
    status = 1;
  }
  delete g_form;
  return status;
}
