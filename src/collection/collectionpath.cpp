/*
 * Turns a typed name into a clean absolute path with the extension.
 */
#include "collection/collectionpath.h"

#include <QDir>

QString NewCollectionPath(const QString& typed, const QString& folder, const QString& extension) {
  QString path = typed.trimmed();
  if (path.isEmpty()) return QString();
  // With no folder given, absolutePath uses the working directory.
  if (QDir::isRelativePath(path) && !folder.isEmpty()) path = QDir(folder).filePath(path);
  path = QDir::cleanPath(QDir(path).absolutePath());
  if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
  return path;
}
