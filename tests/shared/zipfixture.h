#pragma once
// A private folder for the ZIP tests: files written into it, and every file below a folder read
// back as relative name -> contents.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

class ZipFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path() + "/";
  }
  QString Write(const QString& rel, const QByteArray& bytes) {
    const QString path = root_ + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Every file below `folder`, relative name -> contents.
  static QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      out.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return out;
  }

  QTemporaryDir dir_;
  QString root_;
};
