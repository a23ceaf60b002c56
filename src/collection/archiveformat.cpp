#include "collection/archiveformat.h"

#include <QDir>
#include <QFileInfo>

#include "shared/bigini.h"

QString SafeMemberName(const QString& name) {
  QString safe = name;
  for (QChar& c : safe)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
      c = QLatin1Char('_');
  if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
    safe.prepend(QLatin1Char('_'));
  return safe;
}

TArchiveNames::TArchiveNames(const QStringList& reserved) {
  for (const QString& name : reserved) FTaken.insert(name.toLower());
}

namespace {

// `base` with " (n)" before its extension, for n = 2, 3, ...: the first one `taken` lacks.
QString Distinct(const QString& base, QSet<QString>& taken, const QString& prefix, bool keepExtension) {
  const auto key = [&](const QString& name) { return (prefix + name).toLower(); };
  if (!taken.contains(key(base))) {
    taken.insert(key(base));
    return base;
  }
  QString stem = base, extension;
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  // A name of dots and an extension ("..x") has no stem to number.
  if (keepExtension && dot > 0 && base.left(dot).count(QLatin1Char('.')) < dot) {
    stem = base.left(dot);
    extension = base.mid(dot);
  }
  for (int n = 2;; ++n) {
    const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
    if (!taken.contains(key(candidate))) {
      taken.insert(key(candidate));
      return candidate;
    }
  }
}

}  // namespace

QString TArchiveNames::SectionFolder(const QString& section) {
  const QString key = section.toLower();
  const auto found = FFolders.constFind(key);
  if (found != FFolders.constEnd()) return *found;
  const QString folder = Distinct(SafeMemberName(section), FTaken, QString(), false);
  FFolders.insert(key, folder);
  return folder;
}

QString TArchiveNames::FileMember(const QString& folder, const QString& fileName) {
  const QString prefix = folder + QLatin1Char('/');
  return prefix + Distinct(SafeMemberName(fileName), FTaken, prefix, true);
}

QString ArchiveCopyName(const QString& archiveFile, const QString& copyExt) {
  return QFileInfo(archiveFile).completeBaseName() + copyExt;
}

void ReduceCollectionCopy(TBigIniFile& copy) {
  for (const char* section : {"Properties_Options", "Browser", "Settings"})
    copy.EraseSection(QString::fromLatin1(section));
  for (const char* key : {"CreatedBy", "CreatedOn", "CreatedDate", "Created"})
    copy.WriteString(QStringLiteral("Header"), QString::fromLatin1(key), QString());
}

void PointEntryAtMember(TBigIniFile& copy, const QString& entrySection, const QString& member) {
  const qsizetype slash = member.lastIndexOf(QLatin1Char('/'));
  copy.WriteString(entrySection, QStringLiteral("Path"), member.left(slash + 1));
  copy.WriteString(entrySection, QStringLiteral("Filename"), member.mid(slash + 1));
}

QString EntryFileLocation(const QString& path, const QString& fileName, const QString& collectionFolder) {
  QString file = path;
  if (!file.isEmpty() && !file.endsWith(QLatin1Char('/'))) file += QLatin1Char('/');
  file += fileName;
  if (file.isEmpty()) return QString();
  return QDir::cleanPath(QDir(collectionFolder).absoluteFilePath(file));
}
