#include "dialogs/browser/browserstate.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/errors.h"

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

// Another program moved the collection away, deleted it or put a picture in its place while the
// browser was open: the state writes neither make a file of their few keys where it was nor
// write into the picture, and the position's failure is reported once, not at every picture.
TEST(BrowserState, AFileGoneOrNoLongerACollectionIsLeftAsItIsAndReportedOnce) {
  const QByteArray picture("\xFF\xD8\xFF\xE0\0\x10JFIF\0[Browser]\r\nIndex=1\r\n", 31);
  const struct {
    const char* name;
    QByteArray bytes;  // "<missing>": the file is gone
    const char* message;
  } cases[] = {
      {"gone", "<missing>", "\"%1\" is no longer there; it was not made again."},
      {"picture", picture, "\"%1\" is no longer a collection file; it was left as it is."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString file = dir.filePath("c.Pictavo");
    testsupport::WriteBytes(file, "[Sections]\r\nCount=0\r\n");
    TBrowserPosition position(file, 0);
    position.Note(1, 2);
    position.Flush();
    if (c.bytes == "<missing>")
      QFile::remove(file);
    else
      testsupport::WriteBytes(file, c.bytes);

    position.Note(2, 2);
    try {
      position.Tick();
      ADD_FAILURE() << "the refused write was not reported";
    } catch (const EInOutError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(c.message).arg(file));
    }
    position.Note(3, 2);
    EXPECT_NO_THROW(position.Tick()) << "reported again";
    position.Note(4, 2);
    EXPECT_NO_THROW(position.Flush()) << "reported again";
    EXPECT_THROW(WriteSlideShowInterval(file, 9000), EInOutError);
    EXPECT_EQ(testsupport::ReadBytes(file), c.bytes);
    EXPECT_FALSE(position.Pending());
  }
}

// The position reaches a collection put back in its place.
TEST(BrowserState, AFilePutBackGetsThePositionAgain) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.Pictavo");
  TBrowserPosition position(file, 0);
  position.Note(1, 2);
  EXPECT_THROW(position.Flush(), EInOutError);
  testsupport::WriteBytes(file, "");
  position.Note(5, 3);
  position.Flush();
  EXPECT_EQ(testsupport::ReadBytes(file), "[Browser]\r\nIndex=5\r\nSectionIndex=3\r\n\r\n");
}
