#pragma once
// Small fixtures for the INI engine tests: files written and read back as raw bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/files.h"

namespace bigini_test {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A folder that lives for one test, with a file name inside it.
class TempIni {
 public:
  explicit TempIni(const QString& name = QStringLiteral("test.ini")) : path_(dir_.filePath(name)) {}
  const QString& path() const { return path_; }
  QString folder() const { return dir_.path(); }
  void write(const QByteArray& bytes) const { WriteBytes(path_, bytes); }
  QByteArray read() const { return ReadBytes(path_); }

 private:
  QTemporaryDir dir_;
  QString path_;
};

}  // namespace bigini_test
