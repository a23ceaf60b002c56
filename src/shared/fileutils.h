#pragma once
// File routines.

#include <QString>
#include <QStringList>

#include <cstdint>

std::int64_t FileSizeOf(const QString& fileName);  // -1 when missing
// 32 lower-case hex digits; "" when the file is missing or not a regular file;
// raises EInOutError when it exists but cannot be read. The name is used as given: blanks and
// control characters at either end belong to it.
QString MD5OfFile(const QString& fileName);
bool FileInUse(const QString& fileName);
bool RecycleFile(const QString& fileName, bool allowUndo, bool confirm);
void DeleteFolderSilently(const QString& folder);

// Copies `from` over `to` through a temporary file beside `to`, so `to` is replaced only by a
// whole copy, and gives the copy the modification time of `from`. Returns the reason of a
// failure, "" on success; on failure `to` is as it was.
QString CopyFileKeepingTime(const QString& from, const QString& to);
