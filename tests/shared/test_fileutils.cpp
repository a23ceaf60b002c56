#include "platform/errors.h"
#include "shared/fileutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileUtils : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QByteArray Read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QTemporaryDir dir_;
};

TEST_F(FileUtils, MD5OfKnownContents) {
  EXPECT_EQ(MD5OfFile(Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  const QString fox = Write("fox", "The quick brown fox jumps over the lazy dog");
  EXPECT_EQ(MD5OfFile(fox), "9e107d9d372bb6826bd81d3542a419d6");
  // More than one read block: 3 MiB of a repeating pattern.
  QByteArray big(3 * 1024 * 1024 + 17, 'a');
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = char(i % 251);
  EXPECT_EQ(MD5OfFile(Write("big", big)), "7114d559ffda7029526064baa992a30d");
}

TEST_F(FileUtils, NamesAreNeverTrimmed) {
  // Blanks and control characters at either end belong to the name: each file is its own.
  const struct {
    const char* name;
    QByteArray contents;
    const char* md5;
  } files[] = {
      {"x.png", "a", "0cc175b9c0f1b6a831c399e269772661"},
      {"x.png ", "bb", "21ad0bd836b90d08f4cf640b4c298e7c"},
      {" x.png", "ccc", "9df62e693988eb4e1e1444ece0578579"},
      {"x.png\t", "dddd", "11ddbaf3386aea1f2974eee984542152"},
  };
  for (const auto& f : files) Write(f.name, f.contents);
  for (const auto& f : files) {
    EXPECT_EQ(MD5OfFile(dir_.filePath(f.name)), f.md5) << f.name;
    EXPECT_EQ(FileSizeOf(dir_.filePath(f.name)), f.contents.size()) << f.name;
  }
  EXPECT_EQ(MD5OfFile(dir_.filePath("x.png\n")), "") << "a missing name is not another file";
}

TEST_F(FileUtils, MD5AndSizeOnlyForRegularFiles) {
  const QString fifo = dir_.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(MD5OfFile(fifo), "");  // must not block on the FIFO
  EXPECT_EQ(FileSizeOf(fifo), -1);
  EXPECT_EQ(MD5OfFile(dir_.path()), "");
  EXPECT_EQ(FileSizeOf(dir_.path()), -1);
  EXPECT_EQ(MD5OfFile(dir_.filePath("missing")), "");
  EXPECT_EQ(FileSizeOf(dir_.filePath("missing")), -1);
  EXPECT_EQ(MD5OfFile(""), "");
  EXPECT_EQ(FileSizeOf(Write("five", "12345")), 5);
}

TEST_F(FileUtils, MD5OfUnreadableFileRaises) {
  // A regular file whose reading fails, whoever runs the test.
  EXPECT_THROW(MD5OfFile("/proc/self/mem"), EInOutError);
  if (geteuid() == 0) return;  // root opens every file
  const QString locked = Write("locked", "secret");
  ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
  EXPECT_THROW(MD5OfFile(locked), EInOutError);
}

}  // namespace
