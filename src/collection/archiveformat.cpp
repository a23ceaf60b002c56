/*
 * Chooses the names under which sections and files are stored in an archive and rewrites the
 * copied collection to match. SectionFolder gives the folder that FileMember then needs, and the
 * resulting "folder/name" goes to PointEntryAtMember. Both naming methods draw on one shared
 * record of taken names.
 */
#include "collection/archiveformat.h"

#include <QDir>
#include <QFileInfo>

#include "shared/bigini.h"
#include "collection/collectionkeys.h"

TArchiveNames::TArchiveNames(const QStringList& reserved) {
  for (const QString& name : reserved) FTaken.Reserve(name);
}

QString TArchiveNames::SectionFolder(const QString& section) {
  const QString key = section.toLower();
  const auto found = FFolders.constFind(key);
  // Asking FTaken a second time would yield a different name, so the first answer is kept for the
  // section.
  if (found != FFolders.constEnd()) return *found;
  const QString folder = FTaken.Take(QString(), SafeMemberName(section), false);
  FFolders.insert(key, folder);
  return folder;
}

QString TArchiveNames::FileMember(const QString& folder, const QString& fileName) {
  const QString prefix = folder + QLatin1Char('/');
  return prefix + FTaken.Take(prefix, SafeMemberName(fileName), true);
}

QString ArchiveCopyName(const QString& archiveFile, const QString& copyExt) {
  return SafeMemberName(QFileInfo(archiveFile).completeBaseName() + copyExt);
}

void ReduceCollectionCopy(TBigIniFile& copy) {
  for (const char* section : {"Properties_Options", "Browser", "Settings"})
    copy.EraseSection(QString::fromLatin1(section));
  for (const char* key : {"CreatedBy", "CreatedOn", "CreatedDate", "Created"})
    copy.WriteString(ckey::kHeader, QString::fromLatin1(key), QString());
}

void PointEntryAtMember(TBigIniFile& copy, const QString& entrySection, const QString& member) {
  // "Beach/a.jpg" splits into "Beach/" and "a.jpg". Without a slash the index is -1, which leaves
  // the path empty and the whole member as the name.
  const qsizetype slash = member.lastIndexOf(QLatin1Char('/'));
  copy.WriteString(entrySection, ckey::kPath, member.left(slash + 1));
  copy.WriteString(entrySection, ckey::kFilename, member.mid(slash + 1));
}

QString EntryFileLocation(const QString& path, const QString& fileName, const QString& collectionFolder) {
  QString file = path;
  if (!file.isEmpty() && !file.endsWith(QLatin1Char('/'))) file += QLatin1Char('/');
  file += fileName;
  // Stops an entry with neither value from resolving to the collection folder itself.
  if (file.isEmpty()) return QString();
  return QDir::cleanPath(QDir(collectionFolder).absoluteFilePath(file));
}
