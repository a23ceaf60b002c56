// Adding files to a section, headless, with property scanning on:
//   add-folder: the adding loop over 1,000 pictures of about 1 MB (JPEG and PNG, 3000x2000)
//               against md5sum over the same files;
//   add-scale:  adding 10,000 small files against adding 1,000 of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "catalogue/mainwindow.h"
#include "catalogue/variant.h"
#include "shared/pathutils.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kPictures = 1000;
constexpr int kBasePictures = 8;  // per format
constexpr int kSmallFiles = 10000;
constexpr int kRuns = 3;

QString g_bigFolder, g_smallFolder, g_collection;
QStringList g_bigFiles, g_smallFiles;
TfrmMain* g_form = nullptr;
double g_bestAdd = std::numeric_limits<double>::max();
double g_bestMd5sum = std::numeric_limits<double>::max();
double g_best1k = std::numeric_limits<double>::max();
double g_best10k = std::numeric_limits<double>::max();
int g_rowsAdded = -1;
int g_folderRows = -1;

// A 3000x2000 picture: smooth gradients under noise strong enough that the encoded file is
// about 1 MB.
QByteArray EncodePicture(int seed, const char* format, int quality) {
  QImage image(3000, 2000, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int noise = (std::strcmp(format, "PNG") == 0) ? ((x % 3 == 0 && y % 4 == 0) ? int(random.bounded(256)) : 0)
                                                          : int(random.bounded(24));
      line[x] = qRgb((x / 12 + seed * 7 + noise) & 0xFF, (y / 8 + noise) & 0xFF, ((x + y) / 20) & 0xFF);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

// Distinct files from a few encoded pictures: each copy carries its number behind the
// picture's end marker, where readers do not look, so every file has its own digest.
bool WriteCopies(const QString& folder, const std::vector<QByteArray>& bases, const char* ext,
                 int first, int count, QStringList& files) {
  for (int i = first; i < first + count; ++i) {
    const QString path = QStringLiteral("%1/pic%2.%3").arg(folder).arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(ext));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bases[size_t(i) % bases.size()]);
    f.write(QByteArray::number(i).rightJustified(16, ' '));
    files << path;
  }
  return true;
}

bool GeneratePictures(const QString& folder) {
  std::vector<QByteArray> jpegs(kBasePictures), pngs(kBasePictures);
  std::vector<std::thread> workers;
  for (int i = 0; i < kBasePictures; ++i) {
    workers.emplace_back([i, &jpegs] { jpegs[size_t(i)] = EncodePicture(i, "JPG", 80); });
    workers.emplace_back([i, &pngs] { pngs[size_t(i)] = EncodePicture(100 + i, "PNG", 50); });
  }
  for (auto& w : workers) w.join();
  std::fprintf(stderr, "picture sizes: JPEG %.2f MB, PNG %.2f MB\n", jpegs[0].size() / 1048576.0,
               pngs[0].size() / 1048576.0);
  return WriteCopies(folder, jpegs, "jpg", 0, kPictures / 2, g_bigFiles) &&
         WriteCopies(folder, pngs, "png", kPictures / 2, kPictures / 2, g_bigFiles);
}

bool GenerateSmallFiles(const QString& folder) {
  QImage image(48, 48, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) image.setPixel(x, y, random.generate());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return WriteCopies(folder, {bytes}, "png", 0, kSmallFiles, g_smallFiles);
}

void WarmCache(const QStringList& files) {
  std::vector<char> block(1 << 20);
  for (const QString& path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    while (f.read(block.data(), qint64(block.size())) > 0) {
    }
  }
}

// An open collection with one empty, selected section and every automatic field on.
void ResetSection() {
  g_form->lvContents->Items().Clear();
  g_form->lvFiltered->Items().Clear();
  g_form->lvAll->Items().Clear();
}

void SetUpForm() {
  g_form = new TfrmMain(kImageVariant);
  g_form->FFileName = g_collection;
  g_form->FProperties.Options = rProjectOptions{};
  g_form->FProperties.Options.ScanProperties = true;
  g_form->FGlobalTags = {"BENCH", "PIC"};
  g_form->FPublishersList = {"Blue Sky"};
  auto* node = new QTreeWidgetItem(g_form->tvSections, {QStringLiteral("Bench")});
  g_form->tvSections->setCurrentItem(node);
  node->setSelected(true);
}

double TimeAdding(const QStringList& files) {
  ResetSection();
  QElapsedTimer timer;
  timer.start();
  g_form->RunAddLoop(files, QStringLiteral(") Item ["), true);
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  g_rowsAdded = g_form->lvContents->Items().Count();
  return seconds;
}

double TimeMd5sum(const QStringList& files) {
  QElapsedTimer timer;
  timer.start();
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(QStringLiteral("md5sum"), QStringList{QStringLiteral("--")} + files);
  p.waitForFinished(-1);
  return double(timer.nsecsElapsed()) / 1e9;
}

void BM_AddFolder(benchmark::State& state) {
  for (auto _ : state) {
    QStringList files;
    FindFiles(g_bigFolder, files, QStringLiteral(" .jpg .png "), false);
    const double s = TimeAdding(files);
    g_folderRows = g_rowsAdded;
    state.SetIterationTime(s);
    g_bestAdd = std::min(g_bestAdd, s);
  }
}

void BM_Md5sum(benchmark::State& state) {
  for (auto _ : state) {
    const double s = TimeMd5sum(g_bigFiles);
    state.SetIterationTime(s);
    g_bestMd5sum = std::min(g_bestMd5sum, s);
  }
}

void BM_Add1k(benchmark::State& state) {
  for (auto _ : state) {
    const double s = TimeAdding(g_smallFiles.mid(0, kSmallFiles / 10));
    state.SetIterationTime(s);
    g_best1k = std::min(g_best1k, s);
  }
}

void BM_Add10k(benchmark::State& state) {
  for (auto _ : state) {
    const double s = TimeAdding(g_smallFiles);
    state.SetIterationTime(s);
    g_best10k = std::min(g_best10k, s);
  }
}

BENCHMARK(BM_Md5sum)->Name("add-folder/md5sum")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddFolder)->Name("add-folder/adding-loop")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add1k)->Name("add-scale/1000")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add10k)->Name("add-scale/10000")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir dir;
  g_bigFolder = dir.filePath(QStringLiteral("big"));
  g_smallFolder = dir.filePath(QStringLiteral("small"));
  g_collection = dir.filePath(QStringLiteral("bench.Pictavo"));
  QDir().mkpath(g_bigFolder);
  QDir().mkpath(g_smallFolder);
  QFile collection(g_collection);
  if (!dir.isValid() || !collection.open(QIODevice::WriteOnly) || !GeneratePictures(g_bigFolder) ||
      !GenerateSmallFiles(g_smallFolder)) {
    std::fprintf(stderr, "cannot write the test files in %s\n", qPrintable(dir.path()));
    return 1;
  }
  collection.write("[Sections]\r\nCount=1\r\n1=Bench\r\n");
  collection.close();
  WarmCache(g_bigFiles);
  WarmCache(g_smallFiles);
  SetUpForm();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double unset = std::numeric_limits<double>::max();
  int status = 0;
  if (g_bestAdd != unset && g_bestMd5sum != unset) {
    if (g_folderRows != kPictures) {
      std::fprintf(stderr, "expected %d rows, the loop added %d\n", kPictures, g_folderRows);
      status = 1;
    }
    std::printf("ratio add-folder: %.2f (target <= 1.5)  adding loop %.2f s, md5sum %.2f s\n",
                g_bestAdd / g_bestMd5sum, g_bestAdd, g_bestMd5sum);
  }
  if (g_best1k != unset && g_best10k != unset) {
    if (g_rowsAdded != kSmallFiles) {
      std::fprintf(stderr, "expected %d rows, the loop added %d\n", kSmallFiles, g_rowsAdded);
      status = 1;
    }
    std::printf("ratio add-scale: %.2f (target <= 12)  10,000 files %.2f s, 1,000 files %.2f s\n",
                g_best10k / g_best1k, g_best10k, g_best1k);
  }
  delete g_form;
  return status;
}
