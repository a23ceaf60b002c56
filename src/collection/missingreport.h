#pragma once
// The missing-files report as text: one line per entry whose file is gone, and the whole report
// as plain text or HTML.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// "[section] - file - (width x height) - MD5: md5", with "Unknown" for a digest never stored.
QString MissingFileLine(const QString& section, const QString& fileName, const QString& width,
                        const QString& height, const QString& md5);

// True when the report file's extension asks for HTML (".html" or ".htm", any letter case).
bool IsHtmlReportName(const QString& fileName);

// The report file's bytes: UTF-8 lines, each ending in CR LF. `collection` is the collection
// file's name without folder, `generated` the time text. In HTML every text from the collection
// is escaped, so names holding "<" or "&" show as written.
QByteArray MissingReportText(const QString& collection, const QString& generated,
                             const QStringList& missing, bool html);

// Whether entries' files exist, with the answer IsExistingFile gives. A collection moved away
// from its pictures misses whole folder trees: every folder looked at is remembered, and a
// folder inside a missing one is missing without asking, so one look answers for all the files
// below a missing folder instead of one look per file. Meant for one pass over a collection.
class TFileExistence {
 public:
  bool IsFile(const QString& path);

 private:
  // `folder` ends with "/".
  bool IsFolder(QStringView folder);
  QHash<QString, bool> FFolders;
};
