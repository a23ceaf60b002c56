#pragma once
// File routines.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

std::int64_t FileSizeOf(const QString& fileName);  // -1 when missing
// 32 lower-case hex digits; "" when the file is missing or not a regular file;
// raises EInOutError when it exists but cannot be read. The name is used as given: blanks and
// control characters at either end belong to it.
QString MD5OfFile(const QString& fileName);
// Told after each block how many bytes of how many are hashed; false stops the hashing.
using TReadProgress = std::function<bool(std::int64_t done, std::int64_t total)>;
// MD5OfFile that reports its progress: false, with `md5` empty, when `progress` stopped it.
// A file of several gigabytes can then show how far it is and be given up half-way.
bool MD5OfFileStoppable(const QString& fileName, QString& md5, const TReadProgress& progress);
bool FileInUse(const QString& fileName);
bool RecycleFile(const QString& fileName, bool allowUndo, bool confirm);
void DeleteFolderSilently(const QString& folder);

// Copies `from` over `to` through a temporary file beside `to`, so `to` is replaced only by a
// whole copy, and gives the copy the modification time of `from`. Returns the reason of a
// failure, "" on success; on failure `to` is as it was.
QString CopyFileKeepingTime(const QString& from, const QString& to);
