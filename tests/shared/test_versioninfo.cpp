// The version block that the build writes into this test program (see tests/CMakeLists.txt),
// read back from the program file, and files that carry none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "shared/versioninfo.h"

namespace {

TEST(VersionInfo, ReadsTheBlockOfItsOwnProgramFile) {
  const TVersionInfo info("/proc/self/exe");
  ASSERT_EQ(info.FileVersion(), 0x0001000000010158u);
  EXPECT_EQ(info.FileVersionString(), "1.0.1.344");
  EXPECT_EQ(info.StringValue("Comments"),
            QString::fromUtf8("A \"quoted\" \\ line break and \xc3\xbcnic\xc3\xb6" "de"));
  EXPECT_EQ(info.StringValue("filedescription"), "Hoardex shared units");  // names ignore case
  EXPECT_EQ(info.StringValueAt("InternalName", 0), "test_shared");
  EXPECT_EQ(info.StringValue("FileVersion"), "1.0.1.344");
  EXPECT_EQ(info.StringValue("LegalCopyright"), "");
  EXPECT_EQ(info.StringValueAt("InternalName", 1), "");
  EXPECT_EQ(info.StringValueAt("InternalName", -1), "");
}

TEST(VersionInfo, FilesWithoutABlockHaveNoInformation) {
  // A copy of this program whose block no longer starts with the expected mark.
  QFile self("/proc/self/exe");
  ASSERT_TRUE(self.open(QIODevice::ReadOnly));
  QByteArray bytes = self.readAll();
  // Joined at run time, so that only the block itself holds the whole text.
  const qsizetype mark =
      bytes.indexOf(QByteArray("HOARDEX-VERSION-BLOCK 1") + QByteArray("\n\\FixedFileInfo"));
  ASSERT_GE(mark, 0);
  bytes[mark + 22] = '9';
  const QString altered = QDir::homePath() + "/altered";
  QFile out(altered);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();

  const QString files[] = {QStandardPaths::findExecutable("sh"), altered,
                           QDir::homePath() + "/missing", ""};
  for (const QString& file : files) {
    const TVersionInfo info(file);
    EXPECT_EQ(info.FileVersion(), 0u);
    EXPECT_EQ(info.FileVersionString(), "0.0.0.0");
    EXPECT_EQ(info.StringValue("Comments"), "");
  }
}

TEST(VersionInfo, VersionToStringTakesFourSixteenBitParts) {
  EXPECT_EQ(TVersionInfo::VersionToString(0), "0.0.0.0");
  EXPECT_EQ(TVersionInfo::VersionToString(0xffff000100020003u), "65535.1.2.3");
  EXPECT_EQ(TVersionInfo::VersionToString(0x000a0014001e0028u), "10.20.30.40");
}

}  // namespace
