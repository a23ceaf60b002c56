#include "shared/savefile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"

TSafeFileWriter::TSafeFileWriter(const QString& fileName) : FFileName(fileName), FFile(fileName) {
  if (!FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(errno);
}

void TSafeFileWriter::Write(QByteArrayView bytes) {
  if (FFile.write(bytes.data(), bytes.size()) != bytes.size()) Fail(errno);
}

void TSafeFileWriter::Commit() {
  // Some file systems report a full disk only when the data is forced out; the rename must not
  // put a short file in place of the old one.
  if (::fsync(FFile.handle()) != 0) Fail(errno);
  if (!FFile.commit()) Fail(errno);
}

void TSafeFileWriter::Fail(int error) {
  // Qt's text where it has one; the system's own where Qt lost it.
  QString reason = FFile.errorString();
  if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && error != 0)
    reason = QString::fromLocal8Bit(std::strerror(error));
  FFile.cancelWriting();
  throw EInOutError(QStringLiteral("Cannot write \"%1\": %2").arg(FFileName, reason));
}
