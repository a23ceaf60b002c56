#pragma once
// The missing-files report as text: one line per entry whose file is gone, and the whole report
// as plain text or HTML.

#include <QString>
#include <QStringList>

// "[section] - file - (width x height) - MD5: md5", with "Unknown" for a digest never stored.
QString MissingFileLine(const QString& section, const QString& fileName, const QString& width,
                        const QString& height, const QString& md5);

// True when the report file's extension asks for HTML (".html" or ".htm", any letter case).
bool IsHtmlReportName(const QString& fileName);

// The report's lines. `collection` is the collection file's name without folder, `generated`
// the time text. In HTML every text from the collection is escaped, so names holding "<" or
// "&" show as written.
QStringList MissingReportLines(const QString& collection, const QString& generated,
                               const QStringList& missing, bool html);
