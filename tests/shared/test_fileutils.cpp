#include "platform/errors.h"
#include "shared/fileutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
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

// A file read whole gives the digest MD5OfFile gives; anything it cannot read whole and
// unchanged it refuses, holding nothing, so that the caller goes its usual way.
TEST_F(FileUtils, WholeFileReadsOnlySmallRegularFilesToTheirEnd) {
  const QString fifo = dir_.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QByteArray pattern(4000, '\0');
  for (qsizetype i = 0; i < pattern.size(); ++i) pattern[i] = char(i * 7 % 256);
  const struct {
    QString path;
    bool read;
  } cases[] = {
      {Write("fox", "The quick brown fox jumps over the lazy dog"), true},
      {Write("empty", ""), true},
      {Write("at the limit", pattern), true},
      {Write("over the limit", pattern + 'x'), false},
      {dir_.path(), false},
      {fifo, false},  // must not block on it
      {dir_.filePath("missing"), false},
      {QString(), false},
      {QStringLiteral("/proc/self/mem"), false},     // a read error
      {QStringLiteral("/proc/self/status"), false},  // longer than its size says
  };
  for (const auto& c : cases) {
    TWholeFile whole;
    EXPECT_EQ(whole.Read(c.path, pattern.size()), c.read) << qPrintable(c.path);
    if (!c.read) {
      EXPECT_TRUE(whole.Bytes().isEmpty() && whole.Descriptor() < 0) << qPrintable(c.path);
      continue;
    }
    EXPECT_EQ(whole.Bytes(), Read(c.path)) << qPrintable(c.path);
    EXPECT_EQ(MD5OfBytes(whole.Bytes()), MD5OfFile(c.path)) << qPrintable(c.path);
  }
}

// The in-use test through the descriptor held open sees a lock that another open of the file
// holds, as FileInUse does.
TEST_F(FileUtils, WholeFileInUseAsFileInUse) {
  const QString path = Write("picture.png", "bytes");
  TWholeFile whole;
  ASSERT_TRUE(whole.Read(path, 100));
  EXPECT_FALSE(whole.InUse());
  const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_TRUE(whole.InUse());
  EXPECT_EQ(whole.InUse(), FileInUse(path));
  ::close(other);
  EXPECT_FALSE(whole.InUse());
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
