#pragma once
// An archive opened for reading through libzip, and the error every ZIP routine raises.

#include <QFile>
#include <QString>

#include <memory>

#include <zip.h>

#include "platform/errors.h"

[[noreturn]] inline void RaiseZipError(const QString& zipFile, const QString& what) {
  throw EInOutError(QStringLiteral("ZIP file \"%1\": %2").arg(zipFile, what));
}

inline QString ArchiveError(zip_t* archive) { return QString::fromLocal8Bit(zip_strerror(archive)); }

struct TArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveCloser>;

// Raises EInOutError when the archive cannot be opened with `flags`.
inline TArchive OpenArchive(const QString& zipFile, int flags) {
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), flags, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    RaiseZipError(zipFile, text);
  }
  return TArchive(archive);
}
