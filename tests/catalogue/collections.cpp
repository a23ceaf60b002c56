/*
 * Builds the bytes of two test collections and creates the picture files for one of them. Both are
 * gathered as a list of lines and turned into file text by Crlf: the trip collection is written
 * out by hand, the filter collection is generated from a table. SectionBlock goes the other way
 * and cuts one section out of a file's bytes, relying on the blank line that ends each block.
 */
#include "catalogue/collections.h"

#include "support/files.h"

namespace windowtest {

// A list ending in an empty line closes its last block: "[A]", "x=1", "" becomes [A], x=1 and a
// blank line.
QByteArray Crlf(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

QByteArray SectionBlock(const QByteArray& file, const QString& name) {
  // With the bracket and line break included, Trips does not match [Trips_Properties].
  const QByteArray head = "[" + name.toUtf8() + "]\r\n";
  // Past the start of the file the header must follow a line break, so the same text inside a
  // value is not taken for it; those two bytes are skipped below.
  const qsizetype start = file.startsWith(head) ? 0 : file.indexOf("\r\n" + head);
  if (start < 0) return QByteArray();
  const qsizetype from = start == 0 ? 0 : start + 2;
  const qsizetype end = file.indexOf("\r\n\r\n", from);
  // The 4 keeps the line end and the blank line: for the block [A], x=1 the end is found at 8 and
  // 12 bytes are returned.
  return end < 0 ? file.mid(from) : file.mid(from, end + 4 - from);
}

// `elsewhere` must end with a slash, as it is stored unchanged as a Path.
QByteArray TripCollection(const QString& elsewhere, const QStringList& extra) {
  QStringList lines = {
      "[Header]", "CreatedDate=01/02/2024 10:00:00", "CreatedBy=tester", "",
      "[Sections]", "Count=2", "1=Trips", "2=Home", "",
      "[TagCloud]", "Count=1", "1=sea", "",
      "[Trips]", "Count=3", "1=" + kDuneGuid, "2=beach.jpg", "3=" + kGoneGuid, "",
      "[Trips_Properties]", "ImageIndex=2", "StateIndex=-1",
      "UniqueID={AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA}", "Col0=200", "",
      "[Trips_" + kDuneGuid + "]", "Filename=dune.jpg", "Path=pics/", "Size=1234567", "Width=6400",
      "Height=480", "MD5=0123456789abcdef0123456789abcdef", "Caption=Dune", "Tags=sand,Sun ",
      "Publisher=Me", "Rating=5", "GUID=" + kDuneGuid, "Index=7", "",
      "[Trips_beach.jpg]", "Filename=beach.jpg", "Path=", "Keywords=coast , shore", "Featured=Anna", "",
      "[Trips_" + kGoneGuid + "]", "Filename=gone.jpg", "Path=" + elsewhere, "StateIndex=2",
      "GUID=" + kGoneGuid, "",
      "[Home]", "Count=1", "1=" + kCatGuid, "",
      "[Home_" + kCatGuid + "]", "Filename=cat.jpg", "Path=" + elsewhere, "GUID=" + kCatGuid, "",
  };
  // Added after the closed Home entry, so extra lines should bring their own section header.
  lines += extra;
  return Crlf(lines);
}

// Names are appended directly, so both folders need their final slash. No gone.jpg is written,
// which leaves that entry without a file.
void PlaceTripFiles(const QString& folder, const QString& elsewhere) {
  testsupport::WriteBytes(folder + "beach.jpg", "beach");
  testsupport::WriteBytes(folder + "pics/dune.jpg", "dune");
  testsupport::WriteBytes(elsewhere + "cat.jpg", "cat");
}

namespace {

struct FilterEntry {
  const char* section;
  const char* guid;
  const char* file;
  QStringList keys;  // further "Key=value" lines
};

// The row count is tied to kFilterEntries: too many rows do not compile, too few leave rows with
// null strings. The text jpg occurs in file names, a description, a caption and a path, in both
// cases.
const FilterEntry kFilterEntryTable[kFilterEntries] = {
    {"Beach",
     "{A0000000-0000-0000-0000-000000000001}",
     "a.jpg",
     {"Featured=Anna,ANNA", "Keywords=sun, sea", "Tags=SKY,SEA,SKY", "Publisher=Acme", "Rating=4", "Index=7",
      "Description=Holiday jpg scan"}},
    {"Beach",
     "{A0000000-0000-0000-0000-000000000002}",
     "b.JPG",
     {"Featured=Bob,,Carl", "Tags=sea", "Publisher=Acme Studio", "Rating=5"}},
    {"Beach",
     "{A0000000-0000-0000-0000-000000000003}",
     "c.png",
     {"Publisher=acme", "Rating=7", "Caption=from a JPG"}},
    {"City",
     "{A0000000-0000-0000-0000-000000000004}",
     "d.png",
     {"Featured=anna", "Tags=CITY", "Rating=8", "Path=/photos/jpgs/"}},
    {"City", "{A0000000-0000-0000-0000-000000000005}", "e.png", {"Rating=0"}},
    {"City", "{A0000000-0000-0000-0000-000000000006}", "f.png", {"Rating=10", "Index=7"}},
};

}  // namespace

QByteArray FilterCollection() {
  QStringList lines = {
      "[Header]", "CreatedBy=tester", "UniqueCollectionID={C0000000-0000-0000-0000-000000000000}",
      "",         "[Sections]",       "Count=3",
      "1=Beach",  "2=City",           "3=Empty",
      "",         "[Settings]",       "LastSection=-1",
      ""};
  int sectionNumber = 0;
  // No table row names Empty, so it gets Count=0 and just its properties.
  for (const char* section : {"Beach", "City", "Empty"}) {
    ++sectionNumber;
    QStringList guids;
    for (const FilterEntry& e : kFilterEntryTable)
      if (QLatin1String(e.section) == QLatin1String(section)) guids << QString::fromLatin1(e.guid);
    lines << QStringLiteral("[%1]").arg(section) << QStringLiteral("Count=%1").arg(guids.size());
    for (int i = 0; i < guids.size(); ++i) lines << QStringLiteral("%1=%2").arg(i + 1).arg(guids[i]);
    // One digit completes the identifier, which holds for up to nine sections.
    lines << "" << QStringLiteral("[%1_Properties]").arg(section) << "ImageIndex=2"
          << "StateIndex=-1"
          << "UniqueID={B0000000-0000-0000-0000-00000000000" + QString::number(sectionNumber) + "}"
          << "";
  }
  for (const FilterEntry& e : kFilterEntryTable) {
    lines << QStringLiteral("[%1_%2]").arg(e.section, e.guid) << "Filename=" + QString::fromLatin1(e.file)
          << "GUID=" + QString::fromLatin1(e.guid);
    // A fixed folder, so that no search can hit the temporary folder's random name.
    if (!e.keys.join("|").contains("Path=")) lines << "Path=/photos/";
    // d.png has its own Path among these keys, so the common folder is not added to it.
    lines += e.keys;
    lines << "";
  }
  return Crlf(lines);
}

}  // namespace windowtest
