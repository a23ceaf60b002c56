// Programs of the suite saving one collection at the same moment: each one's changes reach the
// file, none is lost to the other's write.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "collection/bookmarks.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

TEST(CollectionWriters, TwoHeldParsesAndABookmarkWriterSavingInStepLoseNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("Shared.Pictavo");
  const QString go = dir.filePath("go");
  // The file starts with nothing but this header, whose ID is read back at the very end: content
  // that was there before the writers started must outlive their saves too.
  testsupport::WriteBytes(file, "[Header]\r\nUniqueCollectionID={00000000-0000-0000-0000-000000000001}\r\n\r\n");
  constexpr int kSaves = 150;

  const struct {
    const char* mode;
    const char* writer;
  } writers[] = {{"held", "A"}, {"held", "B"}, {"bookmark", "M"}};
  // QProcess can be neither copied nor moved, so the vector holds pointers; it also keeps the
  // three processes alive until they have been waited for below.
  std::vector<std::unique_ptr<QProcess>> processes;
  for (const auto& w : writers) {
    auto& process = processes.emplace_back(std::make_unique<QProcess>());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(HOARDEX_COLLECTION_WRITER),
                   {w.mode, file, w.writer, QString::number(kSaves), go});
    ASSERT_TRUE(process->waitForStarted()) << w.writer;
  }
  // The path of this file was passed to the three writers as their last argument. It is created
  // only once they have all started, so the first one launched gets no head start that would let
  // it finish before the others begin.
  testsupport::WriteBytes(go, "");
  for (auto& process : processes) {
    ASSERT_TRUE(process->waitForFinished(240000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
  }

  // Parsed only after the three processes have ended, so the checks below see the final state of
  // the file.
  TBigIniFile back(file);
  QStringList expectedList;
  for (int i = 0; i < kSaves; ++i) expectedList << QString::number(i);
  for (const char* writer : {"A", "B"}) {
    int lostEntries = 0, lostShared = 0;
    for (int i = 0; i < kSaves; ++i) {
      const QString n = QString::number(i);
      // Each comparison adds 1 when the value is wrong. The default "?" equals no number, so a
      // missing key counts as lost as well. For writer A and i = 7, section Entry_A_7 must hold
      // Caption=7 and section Shared must hold A_7=7.
      lostEntries += back.ReadString(QStringLiteral("Entry_%1_%2").arg(writer, n), "Caption", "?") != n;
      lostShared += back.ReadString("Shared", QStringLiteral("%1_%2").arg(writer, n), "?") != n;
    }
    EXPECT_EQ(lostEntries, 0) << writer;
    EXPECT_EQ(lostShared, 0) << writer;
    QStringList list;
    back.ReadNumberedList(QStringLiteral("List_") + writer, list);
    EXPECT_EQ(list, expectedList) << writer;
  }
  const QStringList bookmarks = ReadBookmarks(back);
  int lostBookmarks = 0;
  // A negative index counts as a missing bookmark. Together with the size check below, this leaves
  // room for M/0.jpg to M/149.jpg and nothing else, so a duplicate fails too.
  for (int i = 0; i < kSaves; ++i) lostBookmarks += FindBookmark(bookmarks, QStringLiteral("M/%1.jpg").arg(i)) < 0;
  EXPECT_EQ(lostBookmarks, 0);
  EXPECT_EQ(bookmarks.size(), kSaves);
  EXPECT_EQ(back.ReadString("Header", "UniqueCollectionID", ""), "{00000000-0000-0000-0000-000000000001}");
}

}  // namespace
