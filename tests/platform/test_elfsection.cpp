// Sections of ELF files, and files that are not (or no longer) whole ELF files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/files.h"
#include "platform/elfsection.h"

using platform::ReadElfSection;

namespace {

// Reads sections from the running test program and from damaged copies of it, which Write puts
// into the home folder, and expects a null array wherever a section cannot be given.
QString Write(const QString& name, const QByteArray& bytes) {
  const QString path = QDir::homePath() + "/" + name;
  testsupport::WriteBytes(path, bytes);
  return path;
}

TEST(ElfSection, ReadsANamedSectionOfAProgram) {
  // The compiler signs every object it writes in ".comment".
  const QByteArray comment = ReadElfSection("/proc/self/exe", ".comment", 1 << 16);
  EXPECT_TRUE(comment.contains("GCC")) << comment.constData();
  EXPECT_TRUE(ReadElfSection("/proc/self/exe", ".no-such-section", 1 << 16).isNull());
  EXPECT_TRUE(ReadElfSection("/proc/self/exe", ".comment", 2).isNull());  // above the limit
}

TEST(ElfSection, DamagedAndForeignFilesHaveNoSections) {
  const QByteArray program = testsupport::ReadBytes("/proc/self/exe");
  QByteArray hugeOffset = program.left(64);
  // In a 64-bit ELF header bytes 40 to 47 are the offset of the section table; all ones is the
  // largest value, so any size added to it overflows.
  hugeOffset.replace(40, 8, QByteArray(8, '\xff'));
  QByteArray manySections = program;
  // Bytes 60 and 61 hold the number of sections: the header now claims 65535 in an otherwise whole
  // file.
  manySections.replace(60, 2, QByteArray(2, '\xff'));
  const QByteArray files[] = {
      {},
      "not a program",
      program.left(16),
      program.left(64),
      program.left(program.size() / 2),
      hugeOffset,
      manySections,
  };
  int n = 0;
  for (const QByteArray& bytes : files) {
    const QString path = Write(QString("f%1").arg(n++), bytes);
    EXPECT_TRUE(ReadElfSection(path, ".comment", 1 << 16).isNull()) << n;
  }
  EXPECT_TRUE(ReadElfSection(QDir::homePath() + "/missing", ".comment", 1 << 16).isNull());
}

}  // namespace
