// The collection named on the command line, read while the program starts: handed to the first
// load of that file only while the file on disk is still the one read.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <sys/resource.h>

#include "catalogue/collectionfile.h"
#include "catalogue/collectionprefetch.h"
#include "catalogue/window_fixture.h"
#include "collection/variant.h"

using namespace windowtest;

namespace {

class CollectionPrefetchTest : public WindowTest {
 protected:
  void TearDown() override {
    DropPrefetchedCollection();
    WindowTest::TearDown();
  }
  void WriteWithFind(const char* find) { WriteCollection({"[Settings]", QStringLiteral("LastFind=") + find}); }
  void Prefetch() { PrefetchCommandLineCollection(TheVariant(), {FileName, "ignored.Pictavo"}); }
};

TEST_F(CollectionPrefetchTest, TheReadIsHandedOutOnceAndOnlyForItsOwnFile) {
  WriteWithFind("first");
  Prefetch();
  EXPECT_EQ(TakePrefetchedCollection(Path("other.Pictavo")), nullptr);
  const std::unique_ptr<TCollectionIni> ini = TakePrefetchedCollection(FileName);
  ASSERT_NE(ini, nullptr);
  EXPECT_EQ(ini->FileName(), FileName);
  EXPECT_EQ(ini->ReadString("Settings", "LastFind", ""), "first");
  EXPECT_FALSE(ini->Modified());
  EXPECT_EQ(TakePrefetchedCollection(FileName), nullptr);
}

TEST_F(CollectionPrefetchTest, NothingIsReadAheadForAnythingButAnExistingCollection) {
  WriteWithFind("first");
  const QString archive = Path("trip.pvarchive");
  QFile::copy(FileName, archive);
  for (const QStringList& params : {QStringList{}, QStringList{archive}, QStringList{Path("missing.Pictavo")}}) {
    PrefetchCommandLineCollection(TheVariant(), params);
    EXPECT_EQ(TakePrefetchedCollection(params.value(0)), nullptr) << params.value(0).toStdString();
  }
}

// A read that ends before the application is made must not make the reading thread the
// program's main thread: the window would then take no input at all.
TEST_F(CollectionPrefetchTest, TheApplicationStaysWithTheThreadThatStartedTheRead) {
  {
    // Large enough that the read is still running when the application is made.
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Notes]\r\n");
    const QByteArray line = "Line=" + QByteArray(120, 'x') + "\r\n";
    for (int i = 0; i < 250000; ++i) file.write(line);
  }
  QProcess start;
  start.setProcessChannelMode(QProcess::ForwardedChannels);
  start.start(QStringLiteral(HOARDEX_PREFETCH_START), {FileName});
  ASSERT_TRUE(start.waitForFinished(30000));
  EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(start.exitCode(), 0);
}

// Whatever happened to the file after it was read ahead, the load shows the file as it is then.
TEST_F(CollectionPrefetchTest, TheLoadShowsTheFileAsItIsWhenItLoads) {
  const QString renamed = Path("coll/replacement");
  const struct {
    const char* name;
    std::function<void()> change;
    const char* find;     // LastFind shown after the load; null when nothing may open
    const char* warning;  // part of the warning the load gives, if any
  } cases[] = {
      {"unchanged", [] {}, "first", nullptr},
      {"rewritten in place", [&] { WriteWithFind("written afterwards"); }, "written afterwards", nullptr},
      {"replaced by another file",
       [&] {
         WriteBytes(renamed, TripCollection(Elsewhere, {"[Settings]", "LastFind=other"}));
         QFile::remove(FileName);
         QFile::rename(renamed, FileName);
       },
       "other", nullptr},
      {"no longer a collection", [&] { WriteBytes(FileName, QByteArray("[A]\0\1\2", 6)); }, nullptr,
       "is not a collection file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    WriteWithFind("first");
    Prefetch();
    WaitForPrefetchedCollection();  // changed after it was read
    c.change();
    WarningWatch warnings;
    Form->LoadCollection(FileName);
    if (c.find) {
      EXPECT_EQ(Form->Document().FileName(), FileName);
      EXPECT_EQ(Form->txtFind->text(), c.find);
      EXPECT_EQ(Form->lvAll->Items().Count(), 4);
    } else {
      EXPECT_TRUE(Form->Document().FileName().isEmpty());
    }
    ASSERT_EQ(warnings.Messages().size(), c.warning ? 1 : 0) << warnings.Messages().join('|').toStdString();
    if (c.warning) {
      EXPECT_TRUE(warnings.Messages().first().contains(c.warning));
    }
  }
}

}  // namespace

namespace {

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

TEST(CollectionPrefetchLargeFile, AFileOfZerosIsLeftFromItsStartWithoutTakingItsSizeInMemory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir dir;
  const QString zeros = dir.filePath("zeros.Pictavo");
  {
    QFile file(zeros);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(512) << 20));  // sparse: no room taken on the disk
  }
  // In a process of its own, so that the peak memory measured is this read's alone.
  EXPECT_EXIT(
      {
        const long before = PeakResidentKb();
        PrefetchCommandLineCollection(kImageVariant, {zeros});
        const bool handedOut = TakePrefetchedCollection(zeros) != nullptr;
        const long grownKb = PeakResidentKb() - before;
        std::fprintf(stderr, "handed out %d, grown %ld KB\n", handedOut, grownKb);
        std::_Exit(!handedOut && grownKb < 64 * 1024 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
