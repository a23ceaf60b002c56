#pragma once
// The collections the window tests open, as the bytes of their files.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace windowtest {

// Lines joined with CR LF, as the programs write them, the last one ended too.
QByteArray Crlf(const QStringList& lines);

// The block of one INI section as it stands in the file: "[name]" through its last line, with
// the blank line that ends it; empty when the section is missing.
QByteArray SectionBlock(const QByteArray& file, const QString& name);

// --- The trip collection: two sections, no identifier, no properties, no settings ---
//   Trips: dune.jpg   in "pics/" (relative), GUID kDuneGuid, every fact filled, Index 7
//          beach.jpg  stored under a file-name key, without "GUID", empty "Path"
//          gone.jpg   in `elsewhere` (absolute), GUID kGoneGuid, file missing
//   Home:  cat.jpg    in `elsewhere` (absolute), GUID kCatGuid
// Its files lie beside it as PlaceTripFiles puts them.

inline const QString kDuneGuid = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
inline const QString kGoneGuid = QStringLiteral("{33333333-3333-3333-3333-333333333333}");
inline const QString kCatGuid = QStringLiteral("{44444444-4444-4444-4444-444444444444}");

// `extra` lines follow the collection's own.
QByteArray TripCollection(const QString& elsewhere, const QStringList& extra = {});
// beach.jpg and pics/dune.jpg in `folder`, cat.jpg in `elsewhere`.
void PlaceTripFiles(const QString& folder, const QString& elsewhere);

// --- Two empty sections, Alpha and Beta, and nothing else ---

inline const QByteArray kTwoSections = "[Sections]\r\nCount=2\r\n1=Alpha\r\n2=Beta\r\n";

// --- The filter collection, every entry in "/photos/" unless told; none of the files exist ---
//   Beach: a.jpg  favourite, Featured "Anna,ANNA", Keywords "sun, sea", Tags "SKY,SEA,SKY",
//                 Publisher "Acme", Rating 4, Description "Holiday jpg scan"
//          b.JPG  Featured "Bob,,Carl", Tags "sea", Publisher "Acme Studio", Rating 5
//          c.png  Publisher "acme", Rating 7, Caption "from a JPG"
//   City:  d.png  Featured "anna", Tags "CITY", Rating 8, in folder "/photos/jpgs/"
//          e.png  Rating 0
//          f.png  favourite, Rating 10
//   Empty: no entries
// Entry GUIDs are {A0000000-0000-0000-0000-00000000000n}, n = 1..6 in the order above.

inline constexpr int kFilterEntries = 6;
QByteArray FilterCollection();

}  // namespace windowtest
