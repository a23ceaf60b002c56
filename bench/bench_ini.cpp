// The INI engine on a collection of 100,000 entries: loading, reading every entry, and
// rewriting after one change, each against the cost of simply reading the file.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shared/bigini.h"
#include "support/bench_env.h"
#include "support/gen_collection.h"
#include "support/ratio.h"

namespace {

// Keeps the compiler from dropping work whose result nobody looks at.
volatile std::size_t gSink = 0;

// What any program has to do at least: read the bytes and cut them into lines.
void ReadLinesPlain(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  std::string data(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  std::vector<std::string> lines;
  const char* p = data.data();
  const char* const end = p + data.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (lf == nullptr) lf = end;
    const char* lineEnd = (lf > p && lf[-1] == '\r') ? lf - 1 : lf;
    lines.emplace_back(p, lineEnd);
    p = lf + 1;
  }
  gSink = gSink + lines.size();
}

void LoadOnly(const QString& fileName) {
  TBigIniFile ini(fileName);
  gSink = gSink + ini.Modified();
}

void LoadAndReadEverything(const QString& fileName) {
  TBigIniFile ini(fileName);
  QStringList sections;
  ini.ReadSections(sections);
  std::size_t characters = 0;
  for (const QString& section : sections) {
    if (!section.contains(QLatin1String("_{"))) continue;
    for (const QString& key : EntryKeys()) characters += ini.ReadString(section, key, QString()).size();
  }
  gSink = gSink + characters;
}

void LoadChangeOneAndSave(const QString& fileName, const QString& section, int round) {
  TBigIniFile ini(fileName);
  ini.WriteString(section, QStringLiteral("Caption"), QStringLiteral("changed %1").arg(round));
  ini.UpdateFile();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int repetitions = RepetitionsFromArgs(argc, argv, 7);

  const CollectionOptions options;
  const GeneratedCollection collection = GenerateCollection(options);
  const double megabytes = static_cast<double>(collection.Bytes) / 1e6;
  std::printf("collection %s: %.1f MB, %d entries in %d sections\n", qPrintable(collection.FileName), megabytes,
              options.Sections * options.EntriesPerSection, options.Sections);

  // The change is written to a private copy: the generated file stays as other benchmarks expect.
  QTemporaryDir work;
  const QString copy = work.filePath(QStringLiteral("change.Pictavo"));
  CopyOrExit(collection.FileName, copy);
  const QString entry = BenchSectionName(options.Sections / 2) + "_" +
                        BenchEntryGuid(options, options.Sections / 2, options.EntriesPerSection / 2);

  const std::string plainName = collection.FileName.toStdString();
  ReadLinesPlain(plainName);  // bring the file into the page cache before anything is timed
  const double plain = BestOf(repetitions, [&] { ReadLinesPlain(plainName); });
  const double load = BestOf(repetitions, [&] { LoadOnly(collection.FileName); });
  const double readAll = BestOf(repetitions, [&] { LoadAndReadEverything(collection.FileName); });
  int round = 0;
  const double oneChange = BestOf(repetitions, [&] { LoadChangeOneAndSave(copy, entry, ++round); });

  RatioReport report;
  report.Add("ini-load", load, plain, 3, megabytes);
  report.Add("ini-read-all", readAll, load, 2, megabytes);
  report.Add("ini-one-change", oneChange, load, 2, megabytes);
  return report.Print();
}
