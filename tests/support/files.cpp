/*
 * Moves whole byte arrays between tests and disk; a failed read yields marker text, a failed write
 * a fatal assertion.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace testsupport {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // A fatal assertion leaves only this function, so the caller runs on after a failure.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

}  // namespace testsupport
