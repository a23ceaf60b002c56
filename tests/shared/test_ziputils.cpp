#include "platform/errors.h"
#include "shared/ziputils.h"
#include "shared/zipwriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <zip.h>

#include "shared/zipfixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ZipUtils : public ZipFolderTest {
 protected:
  static QStringList Members(const QString& zipFile) {
    QStringList names;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &code);
    EXPECT_NE(z, nullptr);
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
      names << QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_discard(z);
    return names;
  }
  // An archive written directly with libzip, holding exactly the given members.
  QString Craft(const QString& name, const QList<QPair<QByteArray, QByteArray>>& members) {
    const QString path = root_ + name;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(z, nullptr);
    for (const auto& [member, data] : members) {
      auto* copy = new QByteArray(data);  // kept alive until zip_close
      keep_.emplace_back(copy);
      zip_source_t* src = zip_source_buffer(z, copy->constData(), copy->size(), 0);
      EXPECT_GE(zip_file_add(z, member.constData(), src, ZIP_FL_OVERWRITE), 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    return path;
  }
  std::vector<std::unique_ptr<QByteArray>> keep_;
};

TEST_F(ZipUtils, RoundTripKeepsNestedFoldersAndSkipsWhatCannotBeAdded) {
  const QStringList files{
      Write("base/top.txt", "top"),
      Write("base/Sect A/pic.jpg", QByteArray(70000, 'j')),
      Write("base/Sect A/deep/er/x.bin", QByteArray("\0\1\2", 3)),
      root_ + "base/missing.txt",
      root_ + "base",  // a folder is not a file
      Write("base/top.txt", "top"),  // listed twice, stored once
      Write("base/locked.txt", "busy"),
  };
  // Another holder's lock makes the file "in use", and it is left out.
  const int lockFd = ::open(QFile::encodeName(root_ + "base/locked.txt").constData(), O_RDONLY);
  ASSERT_GE(lockFd, 0);
  ASSERT_EQ(flock(lockFd, LOCK_EX), 0);
  const QString zip = root_ + "out/archive.zip";
  QDir().mkpath(root_ + "out");
  ZipFiles(zip, root_ + "base", files);
  EXPECT_EQ(QDir::current().absolutePath(), QDir(root_ + "base").absolutePath());
  QStringList members = Members(zip);
  members.sort();
  EXPECT_EQ(members, QStringList({"Sect A/deep/er/x.bin", "Sect A/pic.jpg", "top.txt"}));
  ::close(lockFd);

  UnzipToFolder(zip, root_ + "restored/new/level");
  QMap<QString, QByteArray> expected = Tree(root_ + "base");
  expected.remove("locked.txt");
  EXPECT_EQ(Tree(root_ + "restored/new/level"), expected);
}

TEST_F(ZipUtils, FilesOutsideTheBaseGoInUnderTheirOwnNames) {
  const QString inside = Write("base/in.txt", "in");
  const QString outside = Write("elsewhere/out.txt", "out");
  const QString namesake = Write("elsewhere/IN.txt", "namesake");
  const QString zip = root_ + "a.zip";
  ZipFiles(zip, root_ + "base", {inside, outside, namesake});
  EXPECT_EQ(Members(zip), QStringList({"in.txt", "out.txt", "IN (2).txt"}));

  UnzipToFolder(zip, root_ + "x");
  const QMap<QString, QByteArray> expected{{"in.txt", "in"}, {"out.txt", "out"}, {"IN (2).txt", "namesake"}};
  EXPECT_EQ(Tree(root_ + "x"), expected);
}

TEST_F(ZipUtils, BaseFolderReachedThroughALinkKeepsRelativeNames) {
  Write("real/sub/f.txt", "f");
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "real").constData(),
                    QFile::encodeName(root_ + "alias").constData()), 0);
  ZipFiles(root_ + "l.zip", root_ + "alias", {root_ + "alias/sub/f.txt", "sub/f.txt"});
  EXPECT_EQ(Members(root_ + "l.zip"), QStringList({"sub/f.txt"}));  // relative names resolve in the base
}

TEST_F(ZipUtils, ReplacesAnExistingArchiveAndWritesAnEmptyOne) {
  const QString zip = root_ + "z.zip";
  Write("z.zip", "not a zip at all");
  ZipFiles(zip, dir_.path(), {Write("one.txt", "1")});
  EXPECT_EQ(Members(zip), QStringList({"one.txt"}));

  ZipFiles(zip, dir_.path(), {root_ + "gone.txt"});
  EXPECT_TRUE(QFile::exists(zip));
  EXPECT_TRUE(Members(zip).isEmpty());
  UnzipToFolder(zip, root_ + "emptyout");
  EXPECT_TRUE(QDir(root_ + "emptyout").exists());
  EXPECT_TRUE(Tree(root_ + "emptyout").isEmpty());
}

TEST_F(ZipUtils, UnwritableArchiveRaises) {
  EXPECT_THROW(ZipFiles(root_ + "no/such/dir/a.zip", dir_.path(), {Write("f.txt", "f")}),
               EInOutError);
}

TEST_F(ZipUtils, UnzipOfMissingArchiveDoesNothing) {
  UnzipToFolder(root_ + "missing.zip", root_ + "target");
  EXPECT_FALSE(QFileInfo::exists(root_ + "target"));
}

TEST_F(ZipUtils, UnzipOfDamagedArchiveRaises) {
  Write("bad.zip", "PK this is no archive");
  EXPECT_THROW(UnzipToFolder(root_ + "bad.zip", root_ + "target"), EInOutError);
}

TEST_F(ZipUtils, BackslashNamesOfOlderArchivesBecomeFolders) {
  const QString zip = Craft("old.zip", {{"Coll.Pictavo", "ini"}, {"Section 1\\pic.jpg", "jpg"},
                                        {"C: Drive\\pic.jpg", "drive"}});
  UnzipToFolder(zip, root_ + "t");
  const QMap<QString, QByteArray> tree = Tree(root_ + "t");
  EXPECT_EQ(tree.value("Coll.Pictavo"), "ini");
  EXPECT_EQ(tree.value("Section 1/pic.jpg"), "jpg");
  EXPECT_EQ(tree.value("C: Drive/pic.jpg"), "drive");
}

TEST_F(ZipUtils, HostileMemberNamesAreRefusedAndNothingLandsOutside) {
  const struct {
    const char* name;
  } hostile[] = {{"../evil.txt"}, {"/abs.txt"}, {"sub/../../evil.txt"}, {"..\\evil.txt"}};
  for (const auto& h : hostile) {
    QDir(root_ + "box").removeRecursively();
    QDir().mkpath(root_ + "box");
    const QString zip =
        Craft("hostile.zip", {{"good.txt", "good"}, {h.name, "evil"}, {"after.txt", "after"}});
    EXPECT_THROW(UnzipToFolder(zip, root_ + "box/target"), EInOutError) << h.name;
    // Nothing at all was written, not even the harmless members before the hostile one.
    EXPECT_TRUE(Tree(root_ + "box").isEmpty()) << h.name;
    EXPECT_FALSE(QFileInfo::exists(root_ + "evil.txt"));
    EXPECT_FALSE(QFileInfo::exists("/abs.txt"));
  }
}

TEST_F(ZipUtils, LinksAreNeverCreatedNorFollowed) {
  // A member that is a symbolic link.
  {
    int code = 0;
    const QString path = root_ + "link.zip";
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    static const char target[] = "/etc/passwd";
    const zip_int64_t i = zip_file_add(z, "innocent", zip_source_buffer(z, target, sizeof target - 1, 0), 0);
    ASSERT_GE(i, 0);
    ASSERT_EQ(zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                               (S_IFLNK | 0777u) << 16), 0);
    ASSERT_EQ(zip_close(z), 0);
    EXPECT_THROW(UnzipToFolder(path, root_ + "t1"), EInOutError);
    EXPECT_FALSE(QFileInfo(root_ + "t1/innocent").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(root_ + "t1/innocent"));
  }
  // A link already inside the target folder is not written through.
  QDir().mkpath(root_ + "outside");
  QDir().mkpath(root_ + "t2");
  ASSERT_EQ(symlink(QFile::encodeName(root_ + "outside").constData(),
                    QFile::encodeName(root_ + "t2/sub").constData()), 0);
  const QString zip = Craft("through.zip", {{"sub/planted.txt", "x"}});
  EXPECT_THROW(UnzipToFolder(zip, root_ + "t2"), EInOutError);
  EXPECT_FALSE(QFileInfo::exists(root_ + "outside/planted.txt"));
}

// Two programs sharing the backup folder: each clears what a killed write left, and neither
// may take the other's archive in the making for such a leftover.
TEST_F(ZipUtils, LeftoversAreRemovedOnlyWhenNoRunningWriterHoldsThem) {
  QDir().mkpath(root_ + "Backups");
  const QString zip = root_ + "Backups/c.Pictavo.zip";
  const QString file = Write("base/c.Pictavo", "[Header]\r\n");
  const QString dead = Write("Backups/c.Pictavo.zip.Ab12Cd", "killed half-way");
  Write("Backups/c.Pictavo.zip.notours", "kept");

  TZipWriter running(zip);
  ASSERT_TRUE(running.Add(file, "c.Pictavo", true));
  const auto inTheMaking = [&] {
    return QDir(root_ + "Backups").entryList({"c.Pictavo.zip.??????"}, QDir::Files | QDir::Hidden);
  };
  ASSERT_EQ(inTheMaking().size(), 2);  // the dead one and the running writer's

  EXPECT_TRUE(RemoveZipLeftovers(zip));
  EXPECT_FALSE(QFileInfo::exists(dead));
  EXPECT_EQ(inTheMaking().size(), 1);
  EXPECT_FALSE(RemoveZipLeftovers(zip));
  ZipFiles(zip, root_ + "base", {file}, false);  // the other program's backup

  EXPECT_NO_THROW(running.Commit());
  EXPECT_EQ(Members(zip), QStringList({"c.Pictavo"}));
  EXPECT_EQ(QDir(root_ + "Backups").entryList(QDir::Files | QDir::Hidden),
            QStringList({"c.Pictavo.zip", "c.Pictavo.zip.notours"}));
}

}  // namespace

TEST_F(ZipUtils, HoldsExactlyOnlyTheSameBytesUnderTheSameNameAndTime) {
  const QString file = Write("base/c.Pictavo", "[Header]\r\nTitle=One\r\n");
  const QString zip = root_ + "c.zip";
  EXPECT_FALSE(ZipHoldsExactly(zip, root_ + "base", file));  // no archive yet
  ZipFiles(zip, root_ + "base", {file}, false);
  EXPECT_TRUE(ZipHoldsExactly(zip, root_ + "base", file));
  EXPECT_FALSE(ZipHoldsExactly(zip, root_, file));  // another member name

  // Same size and the same time, other bytes: only the CRC tells them apart.
  QFile handle(file);
  const QDateTime stamp = QFileInfo(file).lastModified();
  Write("base/c.Pictavo", "[Header]\r\nTitle=Two\r\n");
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  ASSERT_TRUE(handle.setFileTime(stamp, QFileDevice::FileModificationTime));
  handle.close();
  ASSERT_EQ(QFileInfo(file).lastModified(), stamp);
  EXPECT_FALSE(ZipHoldsExactly(zip, root_ + "base", file));

  // The same bytes with a time the archive does not hold.
  ZipFiles(zip, root_ + "base", {file}, true);
  EXPECT_TRUE(ZipHoldsExactly(zip, root_ + "base", file));
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  ASSERT_TRUE(handle.setFileTime(stamp.addSecs(-60), QFileDevice::FileModificationTime));
  handle.close();
  EXPECT_FALSE(ZipHoldsExactly(zip, root_ + "base", file));

  // A member besides it, or an archive that cannot be read.
  ZipFiles(zip, root_ + "base", {file, Write("base/other.txt", "x")}, false);
  EXPECT_FALSE(ZipHoldsExactly(zip, root_ + "base", file));
  Write("c.zip", "not a zip at all");
  EXPECT_FALSE(ZipHoldsExactly(zip, root_ + "base", file));
}
