/*
 * Writes a synthetic picture collection as INI text and keeps it in the temporary folder under a
 * name derived from the options. GenerateCollection returns early when that file exists; otherwise
 * it appends the header sections and then one album after another to a buffer that it flushes to
 * disk. Each entry has its own random generator seeded from the seed, section and entry number, so
 * an entry's GUID can be computed without producing the entries before it. This holds only while
 * the GUID is the first thing AppendEntry draws.
 */
#include "gen_collection.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include "platform/errors.h"

namespace {

// Bump when the generated content changes, so that stale files are not reused.
constexpr int kGeneratorVersion = 1;

// A small, fast, portable generator: the same numbers on every platform and library.
struct SplitMix64 {
  std::uint64_t state;
  // Steps the state by a fixed odd constant and returns a scrambled copy of it. The arithmetic
  // relies on unsigned wrap-around.
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must be above zero, since it is the divisor; a pool size of 0 in the options would end up
  // here.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // Both ends are included: Between(1, 12) is 1 + Below(12), which gives 1 to 12.
  int Between(int low, int high) { return low + Below(high - low + 1); }
};

// Gives an entry a generator that depends on nothing drawn for other entries. AppendEntry and
// BenchEntryGuid both start from it and so agree on the GUID.
SplitMix64 EntryRandom(const CollectionOptions& options, int section, int entry) {
  // The section fills the high half and the entry the low half, so section 2, entry 5 gives
  // 0x0000000200000005 and no two pairs collide.
  SplitMix64 seeder{options.Seed ^ (static_cast<std::uint64_t>(section) << 32 | static_cast<std::uint32_t>(entry))};
  // One draw scrambles the seed; otherwise neighbouring entries would start from nearly equal
  // states.
  return SplitMix64{seeder.Next()};
}

QString GuidFrom(SplitMix64& random) {
  // Two separate statements fix the order of the draws, and with it the GUID.
  const std::uint64_t a = random.Next();
  const std::uint64_t b = random.Next();
  // The text takes 38 characters (32 digits, 4 hyphens, 2 braces) plus the terminating zero.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return QString::fromLatin1(text);
}

// Changing, adding or reordering words alters the descriptions, which calls for a new
// kGeneratorVersion.
const char* const kWords[] = {
    "sunset", "over",  "the",     "bay",    "with",   "old",      "harbour", "boats",  "morning",
    "light",  "on",    "a",       "quiet",  "street", "children", "playing", "near",   "river",
    "bridge", "snow",  "covered", "hills",  "family", "dinner",   "at",      "home",   "birthday",
    "party",  "city",  "skyline", "from",   "tower",  "autumn",   "leaves",  "forest", "path",
    "beach",  "storm", "clouds",  "garden",
};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

// "A,B,C" of 0..maxCount distinct-ish picks from a pool.
void AppendCommaList(QByteArray& out, SplitMix64& random, int minCount, int maxCount, int pool,
                     QString (*name)(int)) {
  // A count of 0 appends nothing, leaving the key with an empty value. Picks are independent, so
  // one list can name the same value twice.
  const int count = random.Between(minCount, maxCount);
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += name(random.Below(pool)).toUtf8();
  }
}

void AppendKey(QByteArray& out, const char* key, const QByteArray& value) {
  out += key;
  out += '=';
  out += value;
  out += "\r\n";
}

// Items are numbered from 1 after a Count line: two items give Count=2, 1=..., 2=.... An empty
// list still gets its section, with Count=0.
void AppendNumberedList(QByteArray& out, const QString& section, const QStringList& items) {
  out += '[' + section.toUtf8() + "]\r\nCount=" + QByteArray::number(items.size()) + "\r\n";
  for (qsizetype i = 0; i < items.size(); ++i)
    out += QByteArray::number(i + 1) + '=' + items[i].toUtf8() + "\r\n";
  out += "\r\n";
}

// Appends one entry section. Its keys must stay in step with EntryKeys, in the same order. An
// added or removed draw shifts the later random values of the entry, but not those of other
// entries.
void AppendEntry(QByteArray& out, const CollectionOptions& options, int s, int e) {
  SplitMix64 random = EntryRandom(options, s, e);
  // This must remain the first use of the generator: BenchEntryGuid repeats exactly this step, and
  // the album's GUID list is made from it.
  const QByteArray guid = GuidFrom(random).toLatin1();
  const QByteArray section = BenchSectionName(s).toUtf8();
  // Section 3, entry 42 becomes IMG_3_0042; the caption reuses it without the extension.
  const QByteArray name = "IMG_" + QByteArray::number(s) + "_" + QByteArray::number(e).rightJustified(4, '0');
  // The section title joins album name and GUID, as in "[Album 001_{...}]".
  out += '[' + section + '_' + guid + "]\r\n";
  AppendKey(out, "Filename", name + ".jpg");
  AppendKey(out, "Path", "Pictures/" + section + "/" + QByteArray::number(2000 + random.Below(25)) + "-" +
                             QByteArray::number(random.Between(1, 12)).rightJustified(2, '0') + "/");
  AppendKey(out, "Size", QByteArray::number(random.Between(100000, 20000000)));
  AppendKey(out, "Width", QByteArray::number(random.Between(640, 6000)));
  AppendKey(out, "Height", QByteArray::number(random.Between(480, 4000)));
  QByteArray md5;
  // Two 64-bit draws make the 32 hex digits of an MD5 value. The padding restores leading zeros
  // that the number conversion drops. No picture is hashed.
  for (int i = 0; i < 2; ++i) md5 += QByteArray::number(static_cast<qulonglong>(random.Next()), 16).rightJustified(16, '0');
  AppendKey(out, "MD5", md5);
  AppendKey(out, "Caption", name);
  QByteArray description;
  const int words = random.Between(4, 14);
  for (int i = 0; i < words; ++i) {
    if (i > 0) description += ' ';
    description += kWords[random.Below(kWordCount)];
  }
  AppendKey(out, "Description", description);
  QByteArray tags;
  AppendCommaList(tags, random, 0, 5, options.DistinctTags, BenchTag);
  AppendKey(out, "Tags", tags);
  AppendKey(out, "Publisher", BenchPublisher(random.Below(options.DistinctPublishers)).toUtf8());
  AppendKey(out, "Rating", QByteArray::number(random.Between(0, 10)));
  AppendKey(out, "Section", section);
  // About one entry in twenty gets a colour other than the default; BackColor and Index vary at
  // the same rate, each with its own draw.
  AppendKey(out, "ForeColor", random.Below(20) == 0 ? "$00336699" : "clWindowText");
  AppendKey(out, "BackColor", random.Below(20) == 0 ? "clCream" : "clWindow");
  AppendKey(out, "GUID", guid);
  AppendKey(out, "Index", random.Below(20) == 0 ? "7" : "1");
  AppendKey(out, "StateIndex", "-1");
  QByteArray featured;
  AppendCommaList(featured, random, 0, 3, options.DistinctFeatured, BenchFeatured);
  AppendKey(out, "Featured", featured);
  QByteArray keywords;
  AppendCommaList(keywords, random, 0, 4, options.DistinctKeywords, BenchKeyword);
  AppendKey(out, "Keywords", keywords);
  out += "\r\n";
}

void AppendCollectionSections(QByteArray& out, const CollectionOptions& options, const QStringList& sections) {
  SplitMix64 random{options.Seed};
  out += "[Header]\r\nCreatedDate=11/06/2024 09:30:00\r\nCreatedBy=Bench\r\nCreatedOn=benchhost\r\n"
         "UniqueCollectionID=" + GuidFrom(random).toLatin1() + "\r\n\r\n";
  AppendNumberedList(out, QStringLiteral("Sections"), sections);
  QStringList tags;
  for (int i = 0; i < options.DistinctTags; ++i) tags.append(BenchTag(i));
  AppendNumberedList(out, QStringLiteral("TagCloud"), tags);
  out += "[Properties]\r\nTitle=Benchmark collection\r\nAuthor=Bench\r\nSubject=Pictures\r\nCopyright=\r\n"
         "Tags=BENCH,LARGE\r\nCategory=Test\r\nSubCategory=\r\nEMail=\r\nWebsite=\r\nNSFW=0\r\n\r\n"
         "[Properties_Options]\r\nAutoCaption=1\r\nAutoTag=0\r\nAutoFeatured=0\r\nScanProperties=0\r\n"
         "AutoPublisher=0\r\nDirScanFrom=\r\n\r\n"
         "[Settings]\r\nSectionWidth=250\r\nLastFind=\r\nLastSection=0\r\n\r\n";
}

// Writes an album as three parts: the numbered list of its entry GUIDs, its properties, then the
// entries themselves in the order of the list.
void AppendSection(QByteArray& out, const CollectionOptions& options, int s) {
  const QString name = BenchSectionName(s);
  QStringList guids;
  // The GUIDs are needed before any entry is written, so they are computed here and again in
  // AppendEntry.
  for (int e = 0; e < options.EntriesPerSection; ++e) guids.append(BenchEntryGuid(options, s, e));
  AppendNumberedList(out, name, guids);
  SplitMix64 random{options.Seed + static_cast<std::uint64_t>(s) * 7919};
  out += '[' + name.toUtf8() + "_Properties]\r\nImageIndex=2\r\nStateIndex=-1\r\nUniqueID=" +
         GuidFrom(random).toLatin1() + "\r\n";
  const int widths[] = {250, 250, 100, 100, 100, 250, 150, 300, 300, 250, 75};
  // The bound must match the number of widths above.
  for (int c = 0; c < 11; ++c) out += "Col" + QByteArray::number(c) + '=' + QByteArray::number(widths[c]) + "\r\n";
  out += "\r\n";
  for (int e = 0; e < options.EntriesPerSection; ++e) AppendEntry(out, options, s, e);
}

QString CachedFileName(const CollectionOptions& o) {
  // Every option takes part, with colons keeping neighbouring numbers apart. The defaults give
  // "1:100:1000:2000:2000:3000:1000:20240611". A new option that affects the content has to be
  // added here, or files made with different values of it would share one name.
  const QByteArray key = QByteArray::number(kGeneratorVersion) + ':' + QByteArray::number(o.Sections) + ':' +
                         QByteArray::number(o.EntriesPerSection) + ':' + QByteArray::number(o.DistinctTags) + ':' +
                         QByteArray::number(o.DistinctFeatured) + ':' + QByteArray::number(o.DistinctKeywords) +
                         ':' + QByteArray::number(o.DistinctPublishers) + ':' +
                         QByteArray::number(static_cast<qulonglong>(o.Seed));
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
  return QDir::tempPath() + "/hoardex-bench/collection-" + QString::fromLatin1(hash) + ".Pictavo";
}

}  // namespace

const QStringList& EntryKeys() {
  static const QStringList keys = {"Filename", "Path",    "Size",     "Width",    "Height",    "MD5",
                                   "Caption",  "Description", "Tags", "Publisher", "Rating",   "Section",
                                   "ForeColor", "BackColor", "GUID",  "Index",    "StateIndex", "Featured",
                                   "Keywords"};
  return keys;
}

// Takes a zero-based number but names albums from one: 0 gives "Album 001" and 99 gives "Album
// 100".
QString BenchSectionName(int section) {
  return QStringLiteral("Album %1").arg(section + 1, 3, 10, QLatin1Char('0'));
}

// Of the options only Seed matters here, so changing counts or pool sizes leaves an entry's GUID
// as it was.
QString BenchEntryGuid(const CollectionOptions& options, int section, int entry) {
  SplitMix64 random = EntryRandom(options, section, entry);
  return GuidFrom(random);
}

// These four names count from zero, so a pool of 2000 tags runs from TAG0000 to TAG1999.
QString BenchTag(int index) { return QStringLiteral("TAG%1").arg(index, 4, 10, QLatin1Char('0')); }
QString BenchFeatured(int index) { return QStringLiteral("Person %1").arg(index, 4, 10, QLatin1Char('0')); }
QString BenchKeyword(int index) { return QStringLiteral("keyword%1").arg(index, 4, 10, QLatin1Char('0')); }
QString BenchPublisher(int index) { return QStringLiteral("Publisher %1").arg(index, 4, 10, QLatin1Char('0')); }

GeneratedCollection GenerateCollection(const CollectionOptions& options) {
  GeneratedCollection result;
  result.FileName = CachedFileName(options);
  // Filled before the cache check, so that a reused file comes back with its section names too.
  for (int s = 0; s < options.Sections; ++s) result.SectionNames.append(BenchSectionName(s));
  const QFileInfo existing(result.FileName);
  // The name alone decides about reuse; the content is not looked at.
  if (existing.isFile()) {
    result.Bytes = existing.size();
    return result;
  }
  QDir().mkpath(existing.absolutePath());
  // QSaveFile writes to a temporary file and renames it on commit. An interrupted run therefore
  // leaves no partial file under the name that the check above would accept.
  QSaveFile file(result.FileName);
  if (!file.open(QIODevice::WriteOnly)) throw EInOutError("cannot create " + result.FileName);
  QByteArray out;
  AppendCollectionSections(out, options, result.SectionNames);
  for (int s = 0; s < options.Sections; ++s) {
    AppendSection(out, options, s);
    // Flushes once the buffer passes 8 MiB, tested between albums, so it can grow beyond that by
    // up to one album.
    if (out.size() > (8 << 20)) {
      file.write(out);
      result.Bytes += out.size();
      out.clear();
    }
  }
  file.write(out);
  result.Bytes += out.size();
  // A failed write makes commit fail as well, so this one check covers the writes above.
  if (!file.commit()) throw EInOutError("cannot write " + result.FileName);
  return result;
}
