// Adding files to a section, headless, with property scanning on:
//   add-folder: the adding loop over 1,000 pictures of about 1 MB (JPEG and PNG, 3000x2000)
//               against md5sum over the same files;
//   add-scale:  adding 10,000 small files against adding 1,000 of them.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include "collection/variant.h"
#include "shared/pathutils.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kPictures = 1000;
constexpr int kBasePictures = 8;  // per format
constexpr int kSmallFiles = 10000;
int kRuns = 3;  // the first argument changes it

QString g_bigFolder, g_smallFolder, g_collection;
QStringList g_bigFiles, g_smallFiles;
TfrmMain* g_form = nullptr;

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

qint64 TotalBytes(const QStringList& files) {
  qint64 total = 0;
  for (const QString& f : files) total += QFileInfo(f).size();
  return total;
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

void TimeMd5sum(const QStringList& files) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(QStringLiteral("md5sum"), QStringList{QStringLiteral("--")} + files);
  p.waitForFinished(-1);
}

double BaselineMd5sum() { return BestOf(kRuns, [] { TimeMd5sum(g_bigFiles); }); }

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
