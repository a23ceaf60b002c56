// MD5 of a large file: our routine against the system's md5sum on the same, cached file.
#include "shared/fileutils.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr qint64 kFileSize = 256LL * 1024 * 1024;
constexpr int kRuns = 3;

QString g_file;
QString g_ours, g_theirs;
double g_bestOurs = std::numeric_limits<double>::max();
double g_bestTheirs = std::numeric_limits<double>::max();

bool WriteTestFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  std::mt19937_64 random(42);
  std::vector<quint64> block(1 << 17);  // 1 MiB
  for (qint64 written = 0; written < kFileSize; written += qint64(block.size() * 8)) {
    for (auto& v : block) v = random();
    if (f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * 8)) < 0)
      return false;
  }
  return f.flush();
}

void WarmCache(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  std::vector<char> buffer(1 << 20);
  while (f.read(buffer.data(), qint64(buffer.size())) > 0) {
  }
}

QString RunMd5sum() {
  QProcess p;
  p.start(QStringLiteral("md5sum"), {QStringLiteral("--"), g_file});
  if (!p.waitForFinished(-1) || p.exitCode() != 0) return QString();
  return QString::fromLatin1(p.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

void BM_MD5OfFile(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    g_ours = MD5OfFile(g_file);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    g_bestOurs = std::min(g_bestOurs, seconds);
  }
  state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_Md5sum(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    g_theirs = RunMd5sum();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    g_bestTheirs = std::min(g_bestTheirs, seconds);
  }
  state.SetBytesProcessed(state.iterations() * kFileSize);
}

BENCHMARK(BM_MD5OfFile)->Name("md5/MD5OfFile")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5sum)->Name("md5/md5sum")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir dir;
  g_file = dir.filePath(QStringLiteral("md5-bench.bin"));
  if (!dir.isValid() || !WriteTestFile(g_file)) {
    std::fprintf(stderr, "cannot write the test file in %s\n", qPrintable(dir.path()));
    return 1;
  }
  WarmCache(g_file);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_ours.isEmpty() || g_ours != g_theirs) {
    std::fprintf(stderr, "digests differ: ours %s, md5sum %s\n", qPrintable(g_ours),
                 qPrintable(g_theirs));
    return 1;
  }
  const double mb = double(kFileSize) / (1024.0 * 1024.0);
  std::printf("ratio md5: %.2f (target <= 1.2)  MD5OfFile %.0f MB/s, md5sum %.0f MB/s\n",
              g_bestOurs / g_bestTheirs, mb / g_bestOurs, mb / g_bestTheirs);
  return 0;
}
