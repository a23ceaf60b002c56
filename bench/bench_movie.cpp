// Filmavo adding movie files to a section, headless:
//   movie-add:       ten 500 MB files with property scanning on (one digest each) against
//                    md5sum over the same files;
//   movie-add-scale: 10,000 small files with scanning off (no file is read) against 1,000 of
//                    them, so the duplicate test by name and folder stays one lookup a file.
// The files are written into a temporary folder and removed at the end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "movie/moviewindow.h"
#include "support/ratio.h"
#include "widgets/entrylist.h"

namespace {

constexpr int kMovies = 10;
constexpr qint64 kMovieBytes = 500LL << 20;
constexpr int kSmallFiles = 10000;
int kRuns = 3;  // the first argument changes it

// Ten distinct 500 MB files: one random megabyte repeated, each copy stamped with the file's
// and the block's number so that no two files share a digest.
bool WriteMovies(const QString& folder, QStringList& files) {
  QByteArray block(1 << 20, '\0');
  QRandomGenerator random(11);
  random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
  for (int i = 0; i < kMovies; ++i) {
    const QString path = QStringLiteral("%1/movie%2.mkv").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (qint64 done = 0; done < kMovieBytes; done += block.size()) {
      const QByteArray stamp = QByteArray::number(i) + ':' + QByteArray::number(done);
      block.replace(0, stamp.size(), stamp);
      if (f.write(block) != block.size()) return false;
    }
    files << path;
  }
  return true;
}

bool WriteSmallFiles(const QString& folder, QStringList& files) {
  for (int i = 0; i < kSmallFiles; ++i) {
    const QString path = QStringLiteral("%1/clip%2.mp4").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(i).rightJustified(4096, 'x')) != 4096)
      return false;
    files << path;
  }
  return true;
}

void SetUpForm(TfrmMovie& form, const QString& collection) {
  form.Document().SetFileName(collection);
  rProperties properties = form.Document().Properties();
  properties.Options = rProjectOptions{};
  form.Document().LoadProperties(properties);
  form.FGlobalTags = {"BENCH", "FILM"};
  form.FPublishersList = {"Blue Sky"};
  form.Document().LoadSections({TSectionInfo{QStringLiteral("Bench")}});
  QTreeWidgetItem* node = form.FindSectionNode(QStringLiteral("Bench"));
  form.tvSections->setCurrentItem(node);
  node->setSelected(true);
}

// The best time of adding `files` to the emptied section; `rows` gets the rows added.
double TimeAdding(TfrmMovie& form, const QStringList& files, bool scan, int& rows) {
  rProjectOptions options = form.Document().Properties().Options;
  options.ScanProperties = scan;
  form.Document().SetScanOptions(options);
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < kRuns; ++i) {
    for (TEntryListView* view : {form.lvContents, form.lvFiltered, form.lvAll}) view->Items().Clear();
    best = std::min(best, BestOf(1, [&] { form.RunAddLoop(files, QStringLiteral(") Item ["), true); }));
    rows = form.lvContents->Items().Count();
  }
  return best;
}

double BaselineMd5sum(const QStringList& files) {
  return BestOf(kRuns, [&] {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("md5sum"), QStringList{QStringLiteral("--")} + files);
    p.waitForFinished(-1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  kRuns = RepetitionsFromArgs(argc, argv, kRuns);
  QTemporaryDir dir;  // removed, with the files, when the program ends
  const QString movies = dir.filePath(QStringLiteral("movies"));
  const QString small = dir.filePath(QStringLiteral("small"));
  const QString collection = dir.filePath(QStringLiteral("bench.Filmavo"));
  QDir().mkpath(movies);
  QDir().mkpath(small);
  QStringList movieFiles, smallFiles;
  QFile file(collection);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || !WriteMovies(movies, movieFiles) ||
      !WriteSmallFiles(small, smallFiles)) {
    std::fprintf(stderr, "cannot write the test files in %s\n", qPrintable(dir.path()));
    return 1;
  }
  file.write("[Sections]\r\nCount=1\r\n1=Bench\r\n");
  file.close();

  TfrmMovie form;
  SetUpForm(form, collection);
  RatioReport report;
  int movieRows = 0, rows1k = 0, rows10k = 0;
  const double md5sum = BaselineMd5sum(movieFiles);
  const double adding = TimeAdding(form, movieFiles, true, movieRows);
  report.Add("movie-add", adding, md5sum, 1.1, double(kMovies * kMovieBytes) / 1e6);
  const double small1k = TimeAdding(form, smallFiles.mid(0, kSmallFiles / 10), false, rows1k);
  const double small10k = TimeAdding(form, smallFiles, false, rows10k);
  int status = report.Print();
  // Ten times the files in one section should cost about ten times the time.
  const double scale = small10k / small1k;
  std::printf("ratio movie-add-scale: %.2f (target <= 12)  measured %.1f ms for %d files, baseline %.1f ms for %d files\n",
              scale, small10k * 1000, kSmallFiles, small1k * 1000, kSmallFiles / 10);
  if (scale > 12) status = 1;
  if (movieRows != kMovies || rows1k != kSmallFiles / 10 || rows10k != kSmallFiles) {
    std::fprintf(stderr, "rows added: %d of %d movies, %d of %d and %d of %d small files\n",
                 movieRows, kMovies, rows1k, kSmallFiles / 10, rows10k, kSmallFiles);
    status = 1;
  }
  return status;
}
