#include "dialogs/browser/browsesource.h"

#include <QFileInfo>

#include "collection/entrykeys.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "collection/collectionkeys.h"

#include <algorithm>

TBrowseSource SourceOf(int row, const QString& text) {
  if (row < 0) return TBrowseSource::None;
  if (row == 0 && text == kBookmarksRow) return TBrowseSource::Bookmarks;
  if (row == 1 && text == kScratchPadRow) return TBrowseSource::ScratchPad;
  if (text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>'))) return TBrowseSource::Bracketed;
  return TBrowseSource::Section;
}

QStringList SectionPaths(TBigIniFile& collection, const QString& section,
                         const QString& collectionFolder) {
  QStringList keys;
  collection.ReadNumberedList(section, keys);
  QStringList paths;
  paths.reserve(keys.size());
  for (const QString& key : keys) {
    const QString entry = section + QLatin1Char('_') + key;
    const QString path = collection.ReadString(entry, ckey::kPath, QString());
    const QString name = collection.ReadString(entry, ckey::kFilename, QString());
    paths << ResolveEntryFolder(path, name, collectionFolder) + name;
  }
  return paths;
}

QStringList FolderPictures(const QString& folder) {
  QStringList found;
  FindFiles(folder, found, QStringLiteral(" .bmp .jpg .png "), false);
  // The extension test finds any part of the list (".jp" is in ".jpg"): keep only whole ones.
  QStringList pictures;
  for (const QString& file : found) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") || suffix == QLatin1String("png"))
      pictures << file;
  }
  // The walk gives the file system's order; a person expects the folder's pictures by name.
  std::stable_sort(pictures.begin(), pictures.end(), [](const QString& a, const QString& b) {
    return AsciiUpper(a) < AsciiUpper(b);
  });
  return pictures;
}

QString DriveRoot(const QString& driveRow) {
  const QString text = driveRow.trimmed();
  // Mount folders often hold dashes themselves ("/media/me/USB-STICK"): the kind is what
  // follows the last " - ".
  int dash = text.lastIndexOf(QLatin1String(" - "));
  if (dash < 0) dash = text.indexOf(QLatin1Char('-'));
  return (dash < 0 ? text : text.left(dash)).trimmed();
}
