// Archives of a 1,000-picture collection (1 MB each): writing the archive with its files
// straight from where they lie, and extracting it, each against copying the same files once
// with cp into a fresh folder. All files are in the page cache before anything is timed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

#include "shared/fileutils.h"
#include "shared/ziputils.h"
#include "support/ratio.h"

namespace {

constexpr int kPictures = 1000;
constexpr qint64 kPictureSize = 1 << 20;

bool WritePictures(const QString& folder, QList<TZipMember>& members) {
  std::mt19937_64 random(7);
  std::vector<quint64> block(kPictureSize / sizeof(quint64));
  for (int i = 0; i < kPictures; ++i) {
    const QString section = QStringLiteral("Section %1").arg(i / 100);
    QDir().mkpath(folder + QLatin1Char('/') + section);
    const QString file = QStringLiteral("%1/%2/p%3.jpg").arg(folder, section).arg(i);
    QFile f(file);
    for (auto& v : block) v = random();
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(block.data()), kPictureSize) != kPictureSize)
      return false;
    members << TZipMember{file, QStringLiteral("%1/p%2.jpg").arg(section).arg(i)};
  }
  return true;
}

bool Copy(const QString& from, const QString& to) {
  QDir(to).removeRecursively();
  return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to}) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 3);
  QTemporaryDir dir;
  const QString pictures = dir.filePath(QStringLiteral("pictures"));
  QList<TZipMember> members;
  if (!dir.isValid() || !WritePictures(pictures, members)) {
    std::fprintf(stderr, "cannot write the pictures in %s\n", qPrintable(dir.path()));
    return 1;
  }
  const QString archive = dir.filePath(QStringLiteral("a.pvArchive"));
  const QString copy = dir.filePath(QStringLiteral("copy"));
  const QString out = dir.filePath(QStringLiteral("out"));
  bool ok = true;

  const double baseline = BestOf(repetitions, [&] { ok = Copy(pictures, copy) && ok; });
  const double written = BestOf(repetitions, [&] { ok = ZipMembers(archive, members) && ok; });
  const double extracted = BestOf(repetitions, [&] {
    QDir(out).removeRecursively();
    UnzipToFolder(archive, out);
  });
  if (!ok || QDir(out + QStringLiteral("/Section 9")).entryList(QDir::Files).size() != 100) {
    std::fprintf(stderr, "the archive or its copy did not come out whole\n");
    return 1;
  }
  const double megabytes = double(kPictures) * double(kPictureSize) / 1e6;
  RatioReport report;
  report.Add("archive-images", written, baseline, 1.5, megabytes);
  report.Add("extract", extracted, baseline, 1.5, megabytes);
  return report.Print();
}
