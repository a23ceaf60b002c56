#include "dialogs/browser/browserstate.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

TEST(BrowserState, StoredIntervalIsKeptUnlessNoTimerCouldRunOnIt) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.ini");
  const struct {
    const char* stored;
    int want;
  } cases[] = {{nullptr, 15000}, {"500", 500}, {"0", 1000}, {"-7", 1000}, {"7000", 7000}, {"999999999", 120000}};
  for (const auto& c : cases) {
    testsupport::WriteBytes(file, c.stored ? QByteArray("[Browser]\r\nTimer=") + c.stored + "\r\n" : "[Other]\r\n");
    EXPECT_EQ(ReadSlideShowInterval(file), c.want) << (c.stored ? c.stored : "absent");
  }
}

TEST(BrowserState, SteppingWritesTheFileBoundedTimesAndFlushLeavesTheLastPosition) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.ini");
  const QByteArray before = "[Sections]\r\nCount=0\r\n[Browser]\r\nTimer=4000\r\n";
  testsupport::WriteBytes(file, before);
  TBrowserPosition position(file, 200);
  for (int i = 0; i < 50; ++i) position.Note(i, 3);
  // Showing writes nothing; the first tick writes, the next ones wait for the interval.
  EXPECT_EQ(position.Writes(), 0);
  EXPECT_TRUE(position.Pending());
  position.Tick();
  EXPECT_EQ(position.Writes(), 1);
  position.Note(49, 3);
  position.Tick();
  EXPECT_EQ(position.Writes(), 1) << "written again before its interval passed";
  QTest::qWait(250);
  position.Tick();
  EXPECT_EQ(position.Writes(), 2);
  EXPECT_EQ(ReadSavedPosition(file).Index, 49);
  position.Note(50, 4);
  position.Flush();
  EXPECT_EQ(position.Writes(), 3);
  position.Flush();
  EXPECT_EQ(position.Writes(), 3) << "a flush with nothing kept rewrote the file";
  const TSavedPosition saved = ReadSavedPosition(file);
  EXPECT_EQ(saved.Index, 50);
  EXPECT_EQ(saved.SectionIndex, 4);
  EXPECT_EQ(ReadSlideShowInterval(file), 4000);
}

TEST(BrowserState, NoCollectionFileMeansNothingIsWritten) {
  TBrowserPosition position{QString()};
  position.Note(3, 2);
  position.Flush();
  EXPECT_EQ(position.Writes(), 0);
}
