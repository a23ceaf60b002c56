// MD5 of a 256 MB file: MD5OfFile against the system's md5sum on the same file, both reading
// from the page cache.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "shared/fileutils.h"
#include "support/ratio.h"

namespace {

// A whole multiple of the 1 MiB block, so the write loop ends on exactly this size after 256
// blocks.
constexpr qint64 kFileSize = 256LL * 1024 * 1024;

bool WriteTestFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // The fixed seed gives the same bytes, and so the same digest, on every run.
  std::mt19937_64 random(42);
  std::vector<quint64> block(1 << 17);  // 1 MiB
  const qint64 blockBytes = qint64(block.size() * sizeof(quint64));
  for (qint64 written = 0; written < kFileSize; written += blockBytes) {
    for (auto& v : block) v = random();
    if (f.write(reinterpret_cast<const char*>(block.data()), blockBytes) != blockBytes) return false;
  }
  // QFile buffers writes, so a full disk may show only here. The destructor would close the file
  // without reporting it.
  return f.flush();
}

void ReadThrough(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  std::vector<char> buffer(1 << 20);
  while (f.read(buffer.data(), qint64(buffer.size())) > 0) {
  }
}

// Returns the first blank-separated field of md5sum's output, the digest, or an empty string if
// the program can't start, crashes or exits with an error. The wait has no time limit because
// hashing may outlast Qt's default of 30 seconds.
QString RunMd5sum(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("md5sum"), {QStringLiteral("--"), path});
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QString();
  return QString::fromLatin1(p.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 3);

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("md5-bench.bin"));
  if (!dir.isValid() || !WriteTestFile(file)) {
    std::fprintf(stderr, "cannot write the test file in %s\n", qPrintable(dir.path()));
    return 1;
  }
  ReadThrough(file);  // bring the file into the page cache before anything is timed

  QString ours, theirs;
  const double measured = BestOf(repetitions, [&] { ours = MD5OfFile(file); });
  const double baseline = BestOf(repetitions, [&] { theirs = RunMd5sum(file); });
  // The emptiness test matters because two failed runs would compare equal. The comparison is
  // case-sensitive and md5sum prints lower-case hex, so MD5OfFile has to do the same.
  if (ours.isEmpty() || ours != theirs) {
    std::fprintf(stderr, "digests differ: MD5OfFile %s, md5sum %s\n", qPrintable(ours), qPrintable(theirs));
    return 1;
  }

  RatioReport report;
  // In decimal megabytes the file counts as about 268.4, not 256.
  report.Add("md5", measured, baseline, 1.2, double(kFileSize) / 1e6);
  return report.Print();
}
