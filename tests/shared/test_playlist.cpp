/*
 * Checks how the lines of a playlist become a list of paths. One test passes lines straight to the
 * path filter; the others write files to a temporary directory and read them through
 * ReadPlaylistFile, which appends to the caller's list and treats only playlist files specially.
 * The last test writes with SaveListFile and reads back, tying the two directions together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "shared/listfile.h"
#include "shared/playlist.h"
#include "support/files.h"

namespace {

TEST(Playlist, PathsSkipDirectivesCommentsAndAddressesAndResolveRelativeLines) {
  // Twelve lines leave four paths. Relative lines are joined to the folder and cleaned, so
  // "sub/../sub/c.avi" becomes "/lists/sub/c.avi"; a file address is decoded, "%20" to a space.
  // Spaces before a "#" do not make the line a path.
  const QStringList lines = {
      "#EXTM3U",
      "#EXTINF:123,Sample artist - Sample title",
      "/films/a.mp4",
      "",
      "   ",
      "# a comment",
      "b.mkv",
      "sub/../sub/c.avi",
      "http://example.com/stream.mp4",
      "rtsp://example.com/live",
      "file:///films/d%20e.mpg",
      "  #EXTINF:-1,indented directive",
  };
  EXPECT_EQ(PlaylistPaths(lines, "/lists"),
            (QStringList{"/films/a.mp4", "/lists/b.mkv", "/lists/sub/c.avi", "/films/d e.mpg"}));
}

TEST(Playlist, ReadsWithOrWithoutHeaderAndAnyLineEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  // All three must give the same two paths. The upper-case extension still marks a playlist, and
  // the byte order mark must go before "#EXTM3U" is recognised as a directive.
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"plain.m3u", "/m/a.mp4\r\nb.mp4\r\n"},
      {"header.M3U", "#EXTM3U\n#EXTINF:5,B\n/m/a.mp4\nb.mp4"},
      {"mixed.m3u", "\xEF\xBB\xBF#EXTM3U\r\n/m/a.mp4\nb.mp4\r\n"},
  };
  for (const auto& f : files) {
    const QString path = folder + "/" + f.name;
    testsupport::WriteBytes(path, f.bytes);
    QStringList list{"kept"};
    ASSERT_TRUE(ReadPlaylistFile(path, list).Ok()) << f.name;
    EXPECT_EQ(list, (QStringList{"kept", "/m/a.mp4", folder + "/b.mp4"})) << f.name;
  }
}

TEST(Playlist, OtherListFilesAndFailuresKeepTheListReadersRules) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Without a playlist extension, "#" starts an ordinary line and relative names are not resolved.
  const QString list = dir.path() + "/files.qvList";
  testsupport::WriteBytes(list, "#not a comment here\r\nrel.jpg\r\n");
  QStringList lines;
  ASSERT_TRUE(ReadPlaylistFile(list, lines).Ok());
  EXPECT_EQ(lines, (QStringList{"#not a comment here", "rel.jpg"}));

  QStringList untouched{"x"};
  const TListFileRead missing = ReadPlaylistFile(dir.path() + "/gone.m3u", untouched);
  EXPECT_EQ(missing.Status, TListFileStatus::Missing);
  EXPECT_FALSE(missing.Message.isEmpty());
  EXPECT_EQ(untouched, QStringList{"x"});
  // The name says playlist, yet a folder reports Failed rather than Missing.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.m3u"));
  EXPECT_EQ(ReadPlaylistFile(dir.path() + "/folder.m3u", untouched).Status, TListFileStatus::Failed);
  EXPECT_EQ(untouched, QStringList{"x"});
}

TEST(Playlist, AWrittenPlaylistIsPlainAndReadsBackTheSamePaths) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + "/out.m3u";
  const QStringList paths{"/films/ä b.mp4", "/films/c.mkv"};
  SaveListFile(path, paths);
  EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("/films/\xC3\xA4 b.mp4\r\n/films/c.mkv\r\n"));
  QStringList back;
  ASSERT_TRUE(ReadPlaylistFile(path, back).Ok());
  EXPECT_EQ(back, paths);
}

}  // namespace
