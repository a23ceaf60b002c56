// The picture browser on the 100,000-entry collection, headless: stepping to the next picture
// after a pause (decoded ahead meanwhile), stepping with no time to decode ahead, and loading a
// 1,000-entry section as the source.
//
//   browse-step       Next after a pause of 0.5 s, a 3000x2000 JPEG   vs QImageReader decoding it
//   browse-step-cold  Next at once after a show, and a jump two rows on (the worse counts)
//                                                                      vs the same decode
//   browse-source     a click on a 1,000-entry section in the source list
//                                                                      vs loading the file into a TBigIniFile
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "dialogs/browser/browser.h"
#include "shared/bigini.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"
#include "widgets/fitimage.h"

namespace {

constexpr int kRuns = 7;
constexpr int kPictures = 8;
const QString kPictureSection = QStringLiteral("Browse Pictures");

// A 3000x2000 photograph-like JPEG: smooth shading under fine noise, so that it compresses to
// about 1 MB and decodes as slowly as a real photograph does.
QByteArray PhotoJpeg() {
  QImage image(3000, 2000, QImage::Format_RGB32);
  std::mt19937 random(7);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int noise = int(random() % 48);
      line[x] = qRgb((x / 12 + noise) & 0xFF, (y / 8 + noise) & 0xFF, ((x + y) / 20 + noise) & 0xFF);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 90);
  return bytes;
}

void WriteOrExit(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(2);
  }
}

void Pause(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

double Seconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  QApplication::processEvents();  // the picture painted
  return timer.nsecsElapsed() / 1e9;
}

void Describe(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%s: best %.1f ms, median %.1f ms, worst %.1f ms over %zu runs\n", name, times.front() * 1e3,
              times[times.size() / 2] * 1e3, times.back() * 1e3, times.size());
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  IsolateFromUserSettings(home.path());
  QApplication app(argc, argv);
  const int runs = RepetitionsFromArgs(argc, argv, kRuns);

  const PrivateCollection copy = CopyOfGeneratedCollection(home.path(), 20240617);
  const double megabytes = copy.Generated.Bytes / 1e6;
  const QString folder = home.path() + QStringLiteral("/pictures/");
  QDir().mkpath(folder);
  const QByteArray jpeg = PhotoJpeg();
  QStringList pictures;
  for (int i = 0; i < kPictures; ++i) {
    // Each file its own bytes behind the end marker, as different photographs would be.
    pictures << folder + QStringLiteral("photo%1.jpg").arg(i);
    WriteOrExit(pictures.back(), jpeg + QByteArray(16, char('a' + i)));
  }
  QImage small(64, 48, QImage::Format_RGB32);
  small.fill(Qt::darkCyan);
  small.save(folder + QStringLiteral("small.jpg"));

  // A section of the photographs, the saved position on it, and a real first picture in the
  // first two generated sections (their other files do not exist, as on a disk not mounted).
  QStringList sources = copy.Generated.SectionNames;
  {
    TBigIniFile ini(copy.File);
    QStringList keys;
    for (int i = 0; i < kPictures; ++i) {
      const QString key = QStringLiteral("P%1").arg(i);
      keys << key;
      ini.WriteString(kPictureSection + '_' + key, QStringLiteral("Path"), folder);
      ini.WriteString(kPictureSection + '_' + key, QStringLiteral("Filename"), QFileInfo(pictures[i]).fileName());
    }
    ini.WriteNumberedList(kPictureSection, keys);
    sources << kPictureSection;
    ini.WriteNumberedList(QStringLiteral("Sections"), sources);
    CollectionOptions options;
    options.Seed = 20240617;
    for (int s = 0; s < 2; ++s) {
      const QString entry = BenchSectionName(s) + '_' + BenchEntryGuid(options, s, 0);
      ini.WriteString(entry, QStringLiteral("Path"), folder);
      ini.WriteString(entry, QStringLiteral("Filename"), QStringLiteral("small.jpg"));
    }
    ini.WriteInteger(QStringLiteral("Browser"), QStringLiteral("SectionIndex"), 2 + sources.size() - 1);
    ini.WriteInteger(QStringLiteral("Browser"), QStringLiteral("Index"), 0);
    ini.UpdateFile();
  }

  TfrmBrowser browser(nullptr);
  browser.OpenCollection(copy.File, sources);
  browser.show();
  // The controls the runs work through, found once by name.
  auto* lbContents = browser.findChild<QListWidget*>(QStringLiteral("lbContents"));
  auto* imgBrowser = browser.findChild<TFitImage*>(QStringLiteral("imgBrowser"));
  auto* actNavFirst = browser.findChild<QAction*>(QStringLiteral("actNavFirst"));
  auto* actNext = browser.findChild<QAction*>(QStringLiteral("actNext"));
  auto* lbSections = browser.findChild<QListWidget*>(QStringLiteral("lbSections"));
  if (!lbContents || !imgBrowser || !actNavFirst || !actNext || !lbSections) {
    std::fprintf(stderr, "a control of the browser is missing\n");
    return 2;
  }
  for (int i = 0; i < 100 && !browser.FirstShowDone(); ++i) Pause(10);
  if (lbContents->count() != kPictures || browser.CurrentIndex() != 0 ||
      imgBrowser->Picture().size() != QSize(3000, 2000)) {
    std::fprintf(stderr, "the browser did not open on the photographs\n");
    return 2;
  }

  const double decode = BestOf(runs, [&] {
    QImageReader reader(pictures[3]);
    if (reader.read().isNull()) std::exit(2);
  });

  // browse-step: a pause on each picture, then Next.
  std::vector<double> step;
  for (int r = 0; r < runs; ++r) {
    if (browser.CurrentIndex() >= kPictures - 1) actNavFirst->trigger();
    Pause(500);
    const int from = browser.CurrentIndex();
    step.push_back(Seconds([&] { actNext->trigger(); }));
    if (browser.CurrentIndex() != from + 1 || imgBrowser->Picture().isNull()) {
      std::fprintf(stderr, "Next did not show the next photograph\n");
      return 2;
    }
  }

  // browse-step-cold: Next at once after the show before it, and a jump past the row decoded
  // ahead.
  std::vector<double> rapid, jump;
  for (int r = 0; r < runs; ++r) {
    browser.ShowEntry(r % 3);
    rapid.push_back(Seconds([&] { actNext->trigger(); }));
    browser.ShowEntry(r % 3);
    jump.push_back(Seconds([&] { browser.ShowEntry(r % 3 + 2); }));
  }
  const double rapidBest = *std::min_element(rapid.begin(), rapid.end());
  const double jumpBest = *std::min_element(jump.begin(), jump.end());

  // browse-source: two 1,000-entry sections in turn, so that every click moves the position.
  std::vector<double> source;
  for (int r = 0; r < runs; ++r) {
    lbSections->setCurrentRow(2 + r % 2);
    source.push_back(Seconds([&] { emit lbSections->itemClicked(lbSections->currentItem()); }));
    if (lbContents->count() != 1000 || browser.CurrentIndex() != 0) {
      std::fprintf(stderr, "the section did not load\n");
      return 2;
    }
  }

  const double load = BestOf(runs, [&] { TBigIniFile ini(copy.File); });
  // What one position write costs the INI engine, for the record beside browse-source.
  int position = 0;
  const double oneChange = BestOf(runs, [&] {
    TBigIniFile ini(copy.File);
    ini.WriteInteger(QStringLiteral("Browser"), QStringLiteral("Index"), ++position);
    ini.UpdateFile();
  });
  std::printf("collection load %.1f ms, load with one change written %.1f ms\n", load * 1e3, oneChange * 1e3);

  Describe("decode", {decode});
  Describe("browse-step", step);
  Describe("browse-step-cold (at once)", rapid);
  Describe("browse-step-cold (jump)", jump);
  Describe("browse-source", source);
  RatioReport report;
  const double pictureMb = jpeg.size() / 1e6;
  report.Add("browse-step", *std::min_element(step.begin(), step.end()), decode, 0.3, pictureMb);
  report.Add("browse-step-cold", std::max(rapidBest, jumpBest), decode, 1.3, pictureMb);
  report.Add("browse-source", *std::min_element(source.begin(), source.end()), load, 1.5, megabytes);
  return report.Print();
}
