// Bounded extraction of crafted archives, and archives written from members where they lie.
#include "platform/errors.h"
#include "shared/ziputils.h"
#include "shared/zipwriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <zip.h>

#include "shared/zipfixture.h"

#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

class ZipBounds : public ZipFolderTest {
 protected:
  // An archive written with libzip holding the members (deflated unless `method` says), as bytes.
  QByteArray Craft(const QList<QPair<QByteArray, QByteArray>>& members, zip_int32_t method = ZIP_CM_DEFAULT) {
    const QString path = root_ + "craft.tmp.zip";
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(z, nullptr);
    std::vector<std::unique_ptr<QByteArray>> keep;
    for (const auto& [member, data] : members) {
      keep.emplace_back(new QByteArray(data));
      zip_source_t* src = zip_source_buffer(z, keep.back()->constData(), keep.back()->size(), 0);
      const zip_int64_t index = zip_file_add(z, member.constData(), src, 0);
      EXPECT_GE(index, 0);
      zip_set_file_compression(z, static_cast<zip_uint64_t>(index), method, 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.remove();
    return bytes;
  }
  // Sets the uncompressed size that the local and central headers declare for every member.
  static QByteArray DeclareSize(QByteArray zip, quint32 size) {
    const auto put = [&](qsizetype at) {
      for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    for (qsizetype at = 0; (at = zip.indexOf("PK\x03\x04", at)) >= 0; at += 4) put(at + 22);
    for (qsizetype at = 0; (at = zip.indexOf("PK\x01\x02", at)) >= 0; at += 4) put(at + 24);
    return zip;
  }
  // Checks the archive the way a standard reader does: its directory consistent with the local
  // headers, every member read through to its end with the CRC checked. Returns name -> bytes.
  static QMap<QString, QByteArray> ReadChecked(const QString& zipFile) {
    QMap<QString, QByteArray> members;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    EXPECT_NE(z, nullptr) << code;
    if (!z) return members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
      zip_stat_t st;
      zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
      zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
      EXPECT_NE(f, nullptr);
      QByteArray bytes(static_cast<qsizetype>(st.size) + 1, '\0');
      const zip_int64_t got = f ? zip_fread(f, bytes.data(), st.size + 1) : -1;
      EXPECT_EQ(got, static_cast<zip_int64_t>(st.size)) << st.name << ": " << (f ? zip_file_strerror(f) : "");
      if (f) zip_fclose(f);
      bytes.resize(std::max<qsizetype>(got, 0));
      members.insert(QString::fromUtf8(st.name), bytes);
    }
    zip_discard(z);
    return members;
  }
  static QStringList Stored(const QString& zipFile, QList<int>* methods = nullptr) {
    QStringList names;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &code);
    EXPECT_NE(z, nullptr);
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
      zip_stat_t st;
      zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
      names << QString::fromUtf8(st.name);
      if (methods) *methods << st.comp_method;
    }
    zip_discard(z);
    return names;
  }
};

TEST_F(ZipBounds, CraftedArchivesAreRefusedAndLeaveTheTargetAsItWas) {
  QByteArray lying = Craft({{"good.txt", "x"}, {"data.bin", QByteArray(1000, 'd')}});
  // The local header of the second member claims another size than the directory holds.
  const qsizetype local = lying.indexOf("PK\x03\x04", lying.indexOf("data.bin") - 40);
  ASSERT_GT(local, 0);
  lying[local + 22] = static_cast<char>(lying[local + 22] + 1);
  const struct {
    const char* what;
    QByteArray zip;
  } cases[] = {
      // Two members of one name: made as a.txt and b.txt, then renamed in the headers.
      {"duplicate", Craft({{"a.txt", "first"}, {"b.txt", "other"}}).replace("b.txt", "a.txt")},
      // A member that unpacks to far more than it declares.
      {"larger than declared", DeclareSize(Craft({{"good.txt", "x"}, {"big.bin", QByteArray(1 << 20, '\0')}}), 1)},
      // One that declares more than it holds.
      {"shorter than declared", DeclareSize(Craft({{"small.txt", "abc"}}), 1000)},
      {"local header disagrees", lying},
      // A stored member whose bytes no longer match the CRC it carries.
      {"damaged stored member",
       Craft({{"good.txt", "x"}, {"p.jpg", "picture-bytes"}}, ZIP_CM_STORE).replace("picture-bytes", "picture-bytez")},
  };
  for (const auto& c : cases) {
    const QString target = root_ + "target/";
    QDir(target).removeRecursively();
    Write("target/keep.txt", "kept");
    Write("target/good.txt", "old");
    const QString zip = Write("crafted.zip", c.zip);
    EXPECT_THROW(UnzipToFolder(zip, target), EInOutError) << c.what;
    const QMap<QString, QByteArray> expected{{"keep.txt", "kept"}, {"good.txt", "old"}};
    EXPECT_EQ(Tree(target), expected) << c.what;
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2) << c.what;
  }
}

// Something in the target that a later member cannot get past refuses the archive before the
// earlier members replace anything.
TEST_F(ZipBounds, AnObstacleInTheTargetRefusesTheWholeArchive) {
  const struct {
    const char* what;
    const char* member;  // comes after "a.txt", which would replace the target's own
    std::function<void(const QString&)> obstacle;
  } cases[] = {
      {"a folder where the file goes", "b.txt", [](const QString& t) { QDir().mkpath(t + "b.txt/inner"); }},
      {"a file where a folder is needed", "c/d.txt",
       [this](const QString&) { Write("target/c", "a file"); }},
      {"a link on the way", "l/x.txt",
       [this](const QString& t) {
         QDir().mkpath(root_ + "outside");
         ASSERT_EQ(symlink(QFile::encodeName(root_ + "outside").constData(), QFile::encodeName(t + "l").constData()), 0);
       }},
  };
  for (const auto& c : cases) {
    const QString target = root_ + "target/";
    QDir(target).removeRecursively();
    QDir(root_ + "outside").removeRecursively();
    Write("target/a.txt", "mine");
    c.obstacle(target);
    const QMap<QString, QByteArray> before = Tree(target);
    const QStringList entries = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString zip = Write("obstacle.zip", Craft({{"a.txt", "theirs"}, {c.member, "new"}}));
    EXPECT_THROW(UnzipToFolder(zip, target), EInOutError) << c.what;
    EXPECT_EQ(Tree(target), before) << c.what;
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries) << c.what;
    EXPECT_FALSE(QFileInfo::exists(root_ + "outside/x.txt")) << c.what;
  }
}

// A move the checks could not foresee fails after earlier members replaced files: those are put
// back. A folder that even the superuser cannot write into stands for such a failure.
TEST_F(ZipBounds, AMoveThatFailsHalfWayPutsBackWhatItReplaced) {
  const QString target = root_ + "target/";
  Write("target/a.txt", "mine");
  QDir().mkpath(target + "frozen");
  const int fd = ::open(QFile::encodeName(target + "frozen").constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  int flags = 0;
  const bool frozen = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  struct TThaw {
    int fd;
    bool frozen;
    ~TThaw() {
      int f = 0;
      if (frozen && ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0) {
        f &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &f);
      }
      ::close(fd);
    }
  } thaw{fd, frozen};
  if (!frozen) GTEST_SKIP() << "this disk or user cannot make a folder unwritable for everyone";

  const QString zip = Write("half.zip", Craft({{"a.txt", "theirs"}, {"new/c.txt", "c"}, {"frozen/b.txt", "b"}}));
  EXPECT_THROW(UnzipToFolder(zip, target), EInOutError);
  const QMap<QString, QByteArray> expected{{"a.txt", "mine"}};
  EXPECT_EQ(Tree(target), expected);
  EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"a.txt", "frozen"}));
}

// Members that compress far better than pictures (a white bitmap, a collection of repeated
// lines) are what a collection may hold: every archive our writers make unpacks.
TEST_F(ZipBounds, HighlyCompressibleMembersOfOurWritersExtract) {
  const QMap<QString, QByteArray> expected{{"S/white.bmp", QByteArray(24 << 20, '\xff')},
                                           {"c.Pictavo", QByteArray(4 << 20, 'c')}};
  QList<TZipMember> members;
  for (auto it = expected.begin(); it != expected.end(); ++it)
    members << TZipMember{Write("src/" + it.key(), it.value()), it.key()};
  const QString archive = root_ + "a.pvArchive";
  ASSERT_TRUE(ZipMembers(archive, members));
  ASSERT_LT(QFileInfo(archive).size(), (24 << 20) / 100);  // well past a hundred to one
  UnzipToFolder(archive, root_ + "out");
  EXPECT_EQ(Tree(root_ + "out"), expected);

  ZipFiles(root_ + "pad.zip", root_ + "src", {members[0].Source, members[1].Source});
  UnzipToFolder(root_ + "pad.zip", root_ + "pad");
  EXPECT_EQ(Tree(root_ + "pad"), expected);
}

TEST_F(ZipBounds, ExtractionReplacesFilesAndKeepsTheRest) {
  const QString zip = Write("ok.zip", Craft({{"c.Pictavo", "new"}, {"S/pic.jpg", "jpg"}}));
  Write("target/c.Pictavo", "old");
  Write("target/other.txt", "other");
  UnzipToFolder(zip, root_ + "target");
  const QMap<QString, QByteArray> expected{{"c.Pictavo", "new"}, {"S/pic.jpg", "jpg"}, {"other.txt", "other"}};
  EXPECT_EQ(Tree(root_ + "target"), expected);
  EXPECT_EQ(ZipMemberNames(zip), QStringList({"c.Pictavo", "S/pic.jpg"}));
}

TEST_F(ZipBounds, MembersAreWrittenUnderTheirNamesPicturesStored) {
  const QString jpg = Write("far/away/p.JPG", QByteArray(5000, 'j'));
  const QString txt = Write("elsewhere/c.Pictavo", QByteArray(5000, 't'));
  const QString zip = root_ + "out.zip";
  double last = -1;
  ASSERT_TRUE(ZipMembers(zip, {{jpg, "Sect/p.JPG"}, {txt, "c.Pictavo"}}, [&](double share) {
    last = share;
    return true;
  }));
  QList<int> methods;
  EXPECT_EQ(Stored(zip, &methods), QStringList({"Sect/p.JPG", "c.Pictavo"}));
  EXPECT_EQ(methods, QList<int>({ZIP_CM_STORE, ZIP_CM_DEFLATE}));
  EXPECT_DOUBLE_EQ(last, 1.0);
  UnzipToFolder(zip, root_ + "back");
  EXPECT_EQ(Tree(root_ + "back").value("Sect/p.JPG"), QByteArray(5000, 'j'));
}

TEST_F(ZipBounds, WrittenArchivesReadBackWholeInAStandardReader) {
  QByteArray picture(300000, '\0');
  for (qsizetype i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>((i * 7919) % 251);
  const QMap<QString, QByteArray> expected{{"S/p.jpg", picture},
                                           {"S/empty.png", QByteArray()},
                                           {QString::fromUtf8("Fotos \xc3\xa9t\xc3\xa9/c.webp"), "webp"},
                                           {"c.Pictavo", QByteArray(70000, 'c') + "[Header]"}};
  QList<TZipMember> members;
  for (auto it = expected.begin(); it != expected.end(); ++it)
    members << TZipMember{Write("src/" + QString::number(members.size()), it.value()), it.key()};
  const QString zip = root_ + "a.pvArchive";
  ASSERT_TRUE(ZipMembers(zip, members));
  EXPECT_EQ(ReadChecked(zip), expected);
  UnzipToFolder(zip, root_ + "out");
  EXPECT_EQ(Tree(root_ + "out"), expected);
}

TEST_F(ZipBounds, MoreMembersThanThePlainDirectoryCountsUseZip64Records) {
  const QString file = Write("one.jpg", "tiny");
  QList<TZipMember> members;
  for (int i = 0; i < 65600; ++i) members << TZipMember{file, QStringLiteral("S/%1.jpg").arg(i)};
  const QString zip = root_ + "many.zip";
  ASSERT_TRUE(ZipMembers(zip, members));
  const QStringList names = ZipMemberNames(zip);
  ASSERT_EQ(names.size(), 65600);
  EXPECT_EQ(names.last(), "S/65599.jpg");
  const QMap<QString, QByteArray> read = ReadChecked(zip);
  EXPECT_EQ(read.size(), 65600);
  EXPECT_EQ(read.value("S/65599.jpg"), "tiny");
}

// Checked by hand, being too slow and large for the test run (about 9 GB written, a minute):
//   build/tests/test_shared --gtest_also_run_disabled_tests --gtest_filter='*HugeMembers*'
// Members past 4 GiB and just below it (where only the local header needs 64-bit sizes) that
// deflate thousands to one unpack whole.
TEST_F(ZipBounds, DISABLED_HugeMembersOfOurWriterExtract) {
  const QMap<QString, qint64> sizes{{"S/huge.bmp", (qint64(9) << 29)}, {"S/edge.bmp", qint64(0xff800000)}};
  QList<TZipMember> members;
  for (auto it = sizes.begin(); it != sizes.end(); ++it) {
    QFile sparse(Write("src/" + it.key(), QByteArray()));
    ASSERT_TRUE(sparse.open(QIODevice::ReadWrite) && sparse.resize(it.value()));
    members << TZipMember{sparse.fileName(), it.key()};
  }
  const QString archive = root_ + "huge.zip";
  ASSERT_TRUE(ZipMembers(archive, members));
  UnzipToFolder(archive, root_ + "out");
  for (auto it = sizes.begin(); it != sizes.end(); ++it)
    EXPECT_EQ(QFileInfo(root_ + "out/" + it.key()).size(), it.value()) << it.key().toStdString();
}

TEST_F(ZipBounds, BadMemberNamesAreRefusedAndAnAbandonedArchiveLeavesNothing) {
  const QString file = Write("f.txt", "f");
  const QString zip = root_ + "out/a.zip";
  QDir().mkpath(root_ + "out");
  for (const char* name : {"../f.txt", "/f.txt", "a\\f.txt", "a/../f.txt", "a//f.txt", "", "a/"})
    EXPECT_THROW(ZipMembers(zip, {{file, name}}), EInOutError) << name;
  EXPECT_THROW(ZipMembers(zip, {{file, "S/f.txt"}, {file, "s/F.txt"}}), EInOutError);

  // A name longer than the header's length field is refused by name, never cut to fit.
  const QString overlong = QString(70000, 's') + "/f.txt";
  for (const bool direct : {false, true}) {
    try {
      if (direct) {
        TZipWriter writer(zip);
        writer.Add(file, overlong, true);
      } else {
        ZipMembers(zip, {{file, overlong}});
      }
      ADD_FAILURE() << "an overlong name was written";
    } catch (const EInOutError& e) {
      EXPECT_TRUE(e.message().contains("\"" + QString(200, 's') + "...\"")) << e.message().left(300).toStdString();
    }
    EXPECT_TRUE(QDir(root_ + "out").entryList(QDir::Files | QDir::Hidden).isEmpty());
  }

  Write("out/a.zip", "previous");
  EXPECT_FALSE(ZipMembers(zip, {{file, "f.txt"}}, [](double) { return false; }));
  EXPECT_EQ(QDir(root_ + "out").entryList(QDir::Files | QDir::Hidden), QStringList({"a.zip"}));
  QFile previous(zip);
  previous.open(QIODevice::ReadOnly);
  EXPECT_EQ(previous.readAll(), "previous");
}

}  // namespace
