#pragma once
// What goes into a collection archive and a ZIP export, without any window: the member names
// the files are stored under, and the reduced copy of the collection file an archive carries.
//
// An archive holds the collection copy at its top level (named after the archive, with the
// collection extension) and, when the files are included, one member per stored file in a
// folder named after its section. The copy's entries point at those members by a relative
// path, so the extracted collection finds its files beside it.

#include <QHash>
#include <QString>
#include <QStringList>

#include "shared/zipnames.h"

class TBigIniFile;

// Hands out member names, each distinct from every other ignoring case (an archive may be
// unpacked where letter case does not tell names apart).
class TArchiveNames {
 public:
  // `reserved`: top-level names already taken (the collection copy).
  explicit TArchiveNames(const QStringList& reserved = {});
  // The member folder of a section: its safe name, made distinct from the other sections'
  // folders; the same section (ignoring case) always gets the same folder.
  QString SectionFolder(const QString& section);
  // The member name of a file stored in `folder`: folder, "/" and the file's safe name, with
  // " (2)", " (3)", ... before the extension when the folder holds that name already.
  QString FileMember(const QString& folder, const QString& fileName);

 private:
  QHash<QString, QString> FFolders;  // lower-cased section -> folder
  TMemberNames FTaken;
};

// The name of the collection copy inside `archiveFile`: its base name (without folder and
// extension) followed by `copyExt`, made a safe member name.
QString ArchiveCopyName(const QString& archiveFile, const QString& copyExt);

// Leaves out of the copy what belongs to the person who made it: the sections
// "Properties_Options", "Browser" and "Settings" are erased and the header's creation keys
// written empty.
void ReduceCollectionCopy(TBigIniFile& copy);

// Points the entry section `entrySection` of the copy at `member` ("folder/name"): "Path"
// becomes the folder with "/", "Filename" the name.
void PointEntryAtMember(TBigIniFile& copy, const QString& entrySection, const QString& member);

// Where an entry's file is: its "Path" (with "/" added when missing; an empty path stays
// empty) followed by its "Filename", relative paths resolved against `collectionFolder`.
QString EntryFileLocation(const QString& path, const QString& fileName, const QString& collectionFolder);
