#pragma once
// Small fixtures for the INI engine tests: files written and read back as raw bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bigini_test {

inline void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return file.readAll();
}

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
