#pragma once
// A large, deterministic collection file for the benchmarks: generated once into the temporary
// folder and reused by every benchmark that asks for the same options.

#include <QString>
#include <QStringList>

#include <cstdint>

struct CollectionOptions {
  int Sections = 100;
  int EntriesPerSection = 1000;
  // How many distinct values the comma lists and the publisher draw from.
  int DistinctTags = 2000;
  int DistinctFeatured = 2000;
  int DistinctKeywords = 3000;
  int DistinctPublishers = 1000;
  std::uint64_t Seed = 20240611;
};

struct GeneratedCollection {
  QString FileName;
  QStringList SectionNames;  // in file order
  std::int64_t Bytes = 0;
};

// The keys of an entry section, in the order the catalogue writes them.
const QStringList& EntryKeys();

// The file for these options, written now when it does not exist yet.
GeneratedCollection GenerateCollection(const CollectionOptions& options = CollectionOptions());

// The identifiers the generator gives, so that a benchmark can address entries without
// reading the file.
QString BenchSectionName(int section);
QString BenchEntryGuid(const CollectionOptions& options, int section, int entry);
// The value pools the entries draw from ("TAG0001", "Person 0001", ...).
QString BenchTag(int index);
QString BenchFeatured(int index);
QString BenchKeyword(int index);
QString BenchPublisher(int index);
