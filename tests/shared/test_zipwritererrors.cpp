// A ZIP archive that cannot be written says which archive and why, not which file was being put
// into it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>

#include "platform/errors.h"
#include "shared/zipwriter.h"
#include "support/files.h"

namespace {

TEST(ZipWriterErrors, AFullDiskNamesTheArchiveAndTheReason) {
  QTemporaryDir dir;
  const QString source = dir.filePath("picture.bmp");
  const QString archive = dir.filePath("Backup.zip");
  testsupport::WriteBytes(source, QByteArray(64 * 1024, 'p'));
  TZipWriter writer(archive);
  try {
    testsupport::FileSizeLimit limit(16 * 1024);
    writer.Add(source, QStringLiteral("picture.bmp"), /*store=*/true);
    ADD_FAILURE() << "a write past the limit reported success";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(e.message().startsWith(archive)) << e.what();
    EXPECT_TRUE(e.message().endsWith(testsupport::SystemReason(EFBIG))) << e.what();
    EXPECT_FALSE(e.message().contains(QStringLiteral("picture.bmp"))) << e.what();
  }
}

}  // namespace
