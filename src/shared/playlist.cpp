/*
 * Turns the lines of an M3U list into local paths; other lists pass straight through to
 * ReadListFile.
 */
#include "shared/playlist.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// "scheme://": a web, stream or file address rather than a path.
bool HasScheme(const QString& line) {
  // The two slashes are required, so a name such as "a:b.avi" stays a path.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  return scheme.match(line).hasMatch();
}

}  // namespace

bool IsPlaylistFile(const QString& fileName) {
  return fileName.endsWith(QLatin1String(".m3u"), Qt::CaseInsensitive);
}

QStringList PlaylistPaths(const QStringList& lines, const QString& folder) {
  const QDir base(folder);
  QStringList paths;
  for (const QString& line : lines) {
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
    // Blanks at either end may belong to the file name, so the path keeps the untrimmed line.
    QString path = line;
    if (HasScheme(text)) {
      const QUrl url(text);
      if (!url.isLocalFile()) continue;
      path = url.toLocalFile();
      if (path.isEmpty()) continue;
    }
    // With the folder "/a/b", "../c.avi" becomes "/a/c.avi"; an absolute path is kept as written,
    // not cleaned.
    if (!QDir::isAbsolutePath(path)) path = QDir::cleanPath(base.absoluteFilePath(path));
    paths << path;
  }
  return paths;
}

TListFileRead ReadPlaylistFile(const QString& fileName, QStringList& list) {
  if (!IsPlaylistFile(fileName)) return ReadListFile(fileName, list);
  QStringList lines;
  const TListFileRead read = ReadListFile(fileName, lines);
  if (read.Ok()) list << PlaylistPaths(lines, QFileInfo(fileName).absolutePath());
  return read;
}
