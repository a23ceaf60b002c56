#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include "movie/moviefacts.h"
#include "support/files.h"

namespace {

class MovieFacts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = Dir.path() + "/" + name;
    testsupport::WriteBytes(path, bytes);
    return path;
  }
  QTemporaryDir Dir;
};

TEST_F(MovieFacts, AnyFileGivesSizeAndDigestOnlyWithoutDecoding) {
  // A file that is no movie at all (text), and one that looks like the start of a movie.
  const QByteArray text = "not a movie\n";
  QByteArray movie(3 << 20, '\0');
  movie.replace(4, 8, "ftypisom");
  for (const QByteArray& bytes : {text, movie}) {
    const QString path = Write("x.mp4", bytes);
    FImageProperty prop;
    prop.PixelFormat = "kept";
    EXPECT_TRUE(GetMovieFacts(path, prop));
    EXPECT_EQ(prop.FileName, path);
    EXPECT_EQ(prop.MD5, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(prop.FileSize, bytes.size());
    EXPECT_EQ(prop.Width, 0);
    EXPECT_EQ(prop.Height, 0);
    EXPECT_EQ(prop.PixelFormat, "kept");
  }
}

TEST_F(MovieFacts, MissingOrUnreadableFilesGiveTheirMarksNeverAnError) {
  FImageProperty missing;
  missing.Width = 7;
  EXPECT_TRUE(GetMovieFacts(Dir.path() + "/gone.mp4", missing));
  EXPECT_EQ(missing.MD5, "");
  EXPECT_EQ(missing.FileSize, -1);
  EXPECT_EQ(missing.Width, 0);

  // A file that exists but cannot be read (only where permissions hold: not for root).
  const QString locked = Write("locked.mp4", "abc");
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  const bool readable = QFile(locked).open(QIODevice::ReadOnly);
  if (readable) GTEST_SKIP() << "running as a user who can read any file";
  FImageProperty prop;
  EXPECT_TRUE(GetMovieFacts(locked, prop));
  EXPECT_EQ(prop.MD5, "Error!");
  EXPECT_EQ(prop.FileSize, 3);
}

TEST_F(MovieFacts, ProgressSeesEachBlockAndCanStopHalfWay) {
  const QString path = Write("big.mkv", QByteArray(5 << 20, 'm'));
  std::vector<std::int64_t> seen;
  FImageProperty prop;
  EXPECT_FALSE(GetMovieFacts(path, prop, [&](std::int64_t done, std::int64_t total) {
    EXPECT_EQ(total, 5 << 20);
    seen.push_back(done);
    return seen.size() < 2;
  }));
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1 << 20, 2 << 20}));
  EXPECT_EQ(prop.MD5, "");
  EXPECT_EQ(prop.FileSize, 5 << 20);
}

TEST(MovieKeys, NameAndFolderCompareTrimmedWithTheirLetterCase) {
  const struct {
    const char* caption;
    const char* folder;
    const char* file;
    bool same;
  } cases[] = {
      {"a.mp4", "/films", "/films/a.mp4", true},
      {"A.MP4", "/films/", "/films/a.mp4", false},       // letter case of the name
      {"a.mp4", "/Films/", "/films/a.mp4", false},       // and of the folder
      {" a.mp4\t", " /films/", "/films/a.mp4", true},    // both ends trimmed
      {"a.mp4", "/films/", "/films/b.mp4", false},       // a copy under another name
      {"a.mp4", "/films/", "/films/old/a.mp4", false},   // or in another folder
      {"a.mp4", "/films/ ", "/films/a.mp4", false},      // the row's "/" comes before trimming
  };
  for (const auto& c : cases)
    EXPECT_EQ(MovieRowKey(c.caption, c.folder) == MovieFileKey(c.file), c.same)
        << c.caption << " in " << c.folder << " against " << c.file;
}

}  // namespace
