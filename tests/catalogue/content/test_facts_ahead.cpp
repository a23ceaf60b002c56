#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "widgets/headercontrol.h"
#include "support/files.h"
#include "catalogue/document_setup.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class FactsAhead : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
  }
  void TearDown() override {
    if (FLock >= 0) ::close(FLock);
    WindowTest::TearDown();
  }
  // Files of every kind the adding loop meets. The last one is a picture held locked (another
  // open of the file holds the lock, as another program would) while the test runs.
  QStringList MixedFiles() {
    const QString picture = Picture("whole.png", 1);
    QByteArray cut = ReadBytes(Picture("cut.png", 2));
    cut.chop(cut.size() / 2);
    WriteBytes(Path("cut.png"), cut);
    WriteBytes(Path("text.png"), "not a picture");
    WriteBytes(Path("empty.png"), "");
    QDir().mkpath(Path("folder.png"));
    const QString locked = Picture("locked.png", 3);
    FLock = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(FLock >= 0 && ::flock(FLock, LOCK_EX) == 0);
    return {picture, Path("cut.png"), Path("text.png"), Path("empty.png"), Path("folder.png"),
            Path("missing.png"), locked};
  }

 private:
  int FLock = -1;
};

void ExpectSameFacts(const TFileFacts& a, const TFileFacts& b, const QString& file) {
  EXPECT_EQ(a.Addable, b.Addable) << qPrintable(file);
  EXPECT_EQ(a.MD5, b.MD5) << qPrintable(file);
  EXPECT_EQ(a.Busy, b.Busy) << qPrintable(file);
  EXPECT_EQ(bool(a.Failure), bool(b.Failure)) << qPrintable(file);
  EXPECT_EQ(a.HasProperties, b.HasProperties) << qPrintable(file);
  EXPECT_EQ(a.Properties.FileName, b.Properties.FileName) << qPrintable(file);
  EXPECT_EQ(a.Properties.MD5, b.Properties.MD5) << qPrintable(file);
  EXPECT_EQ(a.Properties.FileSize, b.Properties.FileSize) << qPrintable(file);
  EXPECT_EQ(a.Properties.Width, b.Properties.Width) << qPrintable(file);
  EXPECT_EQ(a.Properties.Height, b.Properties.Height) << qPrintable(file);
}

TEST_F(FactsAhead, FactsComputedAheadAreTheFactsComputedInPlace) {
  const QStringList files = MixedFiles();
  // The in-place facts are those AddFile used before: the digest, then the picture facts.
  const TFileFacts whole = ComputeFileFacts(files[0], true);
  ASSERT_TRUE(whole.Addable && whole.Complete);
  EXPECT_EQ(whole.MD5, MD5OfFile(files[0]));
  FImageProperty direct;
  GetImageInfo(files[0], direct);
  EXPECT_EQ(whole.Properties.Width, direct.Width);
  EXPECT_EQ(whole.Properties.FileSize, direct.FileSize);
  EXPECT_GT(whole.Properties.Width, 0);
  EXPECT_FALSE(whole.Busy);
  EXPECT_EQ(ComputeFileFacts(files[1], true).Properties.Width, -1);  // the cut picture
  // The locked picture: its digest is known (a scan counts it as present), it is in use, and
  // its picture facts are not read.
  const TFileFacts locked = ComputeFileFacts(files[6], true);
  EXPECT_TRUE(locked.Addable && locked.Busy && !locked.HasProperties);
  EXPECT_EQ(locked.MD5, MD5OfFile(files[6]));

  // Each file's facts as the single tests find them one after another on the file itself.
  for (int k : {0, 1, 2, 3, 6}) {
    const TFileFacts facts = ComputeFileFacts(files[k], true);
    EXPECT_EQ(facts.MD5, MD5OfFile(files[k])) << qPrintable(files[k]);
    EXPECT_EQ(facts.Busy, FileInUse(files[k])) << qPrintable(files[k]);
    if (facts.Busy) continue;
    FImageProperty inPlace;
    GetImageInfo(files[k], inPlace, &facts.MD5);
    EXPECT_EQ(facts.Properties.FileName, inPlace.FileName);
    EXPECT_EQ(QSize(facts.Properties.Width, facts.Properties.Height), QSize(inPlace.Width, inPlace.Height))
        << qPrintable(files[k]);
    EXPECT_EQ(facts.Properties.FileSize, inPlace.FileSize) << qPrintable(files[k]);
  }

  for (const bool properties : {true, false}) {
    TFactsAhead ahead(*Form, files, properties);
    // Asked for out of order and twice: each file's own facts.
    for (int k : {3, 0, 1, 2, 6, 0}) {
      const TFileFacts* facts = ahead.Facts(files[k]);
      ASSERT_NE(facts, nullptr) << qPrintable(files[k]);
      ExpectSameFacts(*facts, ComputeFileFacts(files[k], properties), files[k]);
    }
    for (int k : {4, 5}) {
      const TFileFacts* facts = ahead.Facts(files[k]);
      ASSERT_NE(facts, nullptr);
      EXPECT_FALSE(facts->Addable) << qPrintable(files[k]);
    }
    EXPECT_EQ(ahead.Facts(Path("other.png")), nullptr);  // not in the list: computed in place
  }
}

// A row of folders added one after another shares one set of workers: files added later are
// computed as those given at the start, the workers go on with them having finished the first,
// and a loop over covered files starts no workers of its own.
TEST_F(FactsAhead, ExtendedFilesGetTheirFactsAndFactsLongHandedOutAreLetGo) {
  QStringList first, later;
  for (int i = 0; i < 2; ++i) first << Picture(QString("first%1.png").arg(i), 20 + i);
  for (int i = 0; i < 3 * TFactsAhead::kAhead; ++i) later << Picture(QString("later%1.png").arg(i), 30 + i);
  auto ahead = FactsAheadFor(*Form, first, true);
  ASSERT_NE(ahead, nullptr);
  for (const QString& file : first) ASSERT_NE(ahead->Facts(file), nullptr);
  EXPECT_TRUE(ahead->Covers(first, true));
  EXPECT_FALSE(ahead->Covers(first, false));  // without the picture facts: not these facts
  EXPECT_FALSE(ahead->Covers(first + later.mid(0, 1), true));

  QThread::msleep(50);  // every worker has taken every file by now and waits
  ahead->Extend(later);
  EXPECT_TRUE(ahead->Covers(later, true));
  EXPECT_EQ(FactsAheadFor(*Form, later, true), nullptr);  // the loop uses these
  EXPECT_EQ(Form->Adding().FactsAhead, ahead.get());
  for (const QString& file : later) {
    const TFileFacts* facts = ahead->Facts(file);
    ASSERT_NE(facts, nullptr) << qPrintable(file);
    ExpectSameFacts(*facts, ComputeFileFacts(file, true), file);
  }
  // Asked again long after: not kept, so computed in place rather than taken stale.
  EXPECT_EQ(ahead->Facts(first[0]), nullptr);
  EXPECT_NE(ahead->Facts(later.last()), nullptr);
}

// Folder after folder: the facts ahead reach one folder beyond the one scanned, and a loop over
// a folder listed since with other files is not taken as covered.
TEST_F(FactsAhead, FoldersAheadReachOneFolderBeyondTheOneScanned) {
  const QStringList folders = {Path("one"), QString(), Path("two"), Path("three")};
  for (const QString& folder : folders) {
    if (!folder.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(folder));
    }
  }
  QStringList inFolder[4];
  for (const int f : {0, 2, 3})
    for (int i = 0; i < 2; ++i) inFolder[f] << Picture(QString("p%1.png").arg(i), 40 + 10 * f + i, folders[f]);
  TFoldersFactsAhead ahead(*Form, folders, false, true);
  const auto covered = [this](const QStringList& files) {
    return Form->Adding().FactsAhead != nullptr && Form->Adding().FactsAhead->Covers(files, true);
  };
  ahead.Reach(0);
  EXPECT_TRUE(covered(inFolder[0]));
  EXPECT_FALSE(covered(inFolder[2]));
  ahead.Reach(1);
  EXPECT_TRUE(covered(inFolder[0] + inFolder[2]));
  EXPECT_FALSE(covered(inFolder[3]));
  const QString late = Picture("late.png", 99, folders[2]);
  ahead.Reach(2);
  EXPECT_TRUE(covered(inFolder[3]));
  EXPECT_FALSE(covered(inFolder[2] + QStringList{late}));
  for (const QString& file : inFolder[3]) {
    const TFileFacts* facts = Form->Adding().FactsAhead->Facts(file);
    ASSERT_NE(facts, nullptr);
    ExpectSameFacts(*facts, ComputeFileFacts(file, true), file);
  }
}

TEST_F(FactsAhead, TheLoopAddsTheRowsThatAddingOneByOneAdds) {
  SetUpProperties(*Form, [&](rProperties& p) {
    p.Options.ScanProperties = true;
    p.Options.AutoCaption = false;  // it names the section
  });
  QStringList files = MixedFiles();
  for (int i = 0; i < 3; ++i) files << Picture(QString("p%1.png").arg(i), 10 + i);
  files << files[0];  // listed twice: added once
  Form->RunAddLoop(files, QStringLiteral(") Item ["), false);
  std::vector<TListItem> looped;
  for (int i = 0; i < Form->lvContents->Items().Count(); ++i) looped.push_back(Form->lvContents->Items()[i]);

  ClickSection("Beta");
  for (const QString& file : files) {
    try {
      Form->AddFile(file);
    } catch (const std::exception&) {
    }
  }
  TListItems& single = Form->lvContents->Items();
  ASSERT_EQ(int(looped.size()), single.Count());
  // whole, cut, text, empty and the three pictures, but once; not the locked one
  EXPECT_EQ(looped.size(), 7u);
  for (int i = 0; i < single.Count(); ++i) {
    EXPECT_EQ(looped[i].FileName(), single[i].FileName());
    // All but the GUID and the section name.
    EXPECT_EQ(looped[i].SubItems.mid(0, 12).join('|'), single[i].SubItems.mid(0, 12).join('|'));
    EXPECT_EQ(looped[i].ImageIndex, single[i].ImageIndex);
  }
}

// Stops the loop after a number of files, beyond what the workers keep ready.
class StopAfter : public TfrmMain {
 public:
  StopAfter(const Variant& v, int files) : TfrmMain(v), FLeft(files) {}
  void AddFile(const QString& fileName) override {
    TfrmMain::AddFile(fileName);
    if (--FLeft == 0) FStopRequested = true;
  }

 private:
  int FLeft;
};

TEST_F(FactsAhead, StopMidWayKeepsWhatWasAdded) {
  const int stopAfter = TFactsAhead::kAhead + 5;
  Form = std::make_unique<StopAfter>(TheVariant(), stopAfter);
  Form->FormCreate();
  Form->LoadCollection(FileName);
  ClickSection("Alpha");
  QStringList files;
  for (int i = 0; i < 3 * TFactsAhead::kAhead; ++i) files << Picture(QString("s%1.png").arg(i), 100 + i);
  Form->FStopRequested = false;
  EXPECT_EQ(Form->RunAddLoop(files, QStringLiteral(") Item ["), false), stopAfter);
  TListItems& rows = Form->lvContents->Items();
  ASSERT_EQ(rows.Count(), stopAfter);
  for (int i = 0; i < stopAfter; ++i) EXPECT_EQ(rows[i].SubItems[4], MD5OfFile(files[i])) << i;
  EXPECT_EQ(Form->Adding().FactsAhead, nullptr);
  // The rows stay and reach the file.
  Form->FStopRequested = false;
  testsupport::RunNamedCommand(*Form, "actFileSave");
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadInteger("Alpha", "Count", 0), stopAfter);
}

// Takes long enough over each file that the window repaints between any two.
class SlowAdd : public TfrmMain {
 public:
  using TfrmMain::TfrmMain;
  void AddFile(const QString& fileName) override {
    TfrmMain::AddFile(fileName);
    QThread::msleep(40);
  }
};

TEST_F(FactsAhead, WheneverTheWindowRepaintsTheViewsAndTheCountShowEveryRowAdded) {
  Form = std::make_unique<SlowAdd>(TheVariant());
  Form->FormCreate();
  Form->LoadCollection(FileName);
  ClickSection("Alpha");
  const int before = Form->lvContents->Items().Count();
  QStringList files;
  for (int i = 0; i < 4; ++i) files << Picture(QString("r%1.png").arg(i), 200 + i);
  std::vector<int> seen;
  QStringList stale;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    for (TEntryListView* view : {Form->lvContents, Form->lvAll, Form->lvFiltered}) {
      if (view->model()->rowCount() != view->Items().Count())
        stale << view->objectName() + QString(": %1 of %2").arg(view->model()->rowCount()).arg(view->Items().Count());
    }
    const int count = Form->lvContents->Items().Count();
    if (Form->hdrContent->SectionText(0) != QString("Items: %1").arg(count))
      stale << Form->hdrContent->SectionText(0) + QString(" for %1").arg(count);
    // The progress shown is that of the file added last.
    const int added = count - before;
    if (added > 0) {
      const QString name = QString("r%1.png").arg(added - 1);
      if (!Form->sbar->currentMessage().startsWith("Added: " + name + " from [") ||
          Form->pbarCont->value() != added - 1)
        stale << Form->sbar->currentMessage() + QString(" at %1 for ").arg(Form->pbarCont->value()) + name;
    }
    seen.push_back(added);
  });
  probe.start(0);
  EXPECT_EQ(Form->RunAddLoop(files, QStringLiteral(") Item ["), false), 4);
  probe.stop();
  EXPECT_TRUE(stale.isEmpty()) << qPrintable(stale.join('\n'));
  // The rows arrived while the loop ran, not only at its end.
  for (int added : {1, 2, 3, 4})
    EXPECT_NE(std::find(seen.begin(), seen.end(), added), seen.end()) << added;
  EXPECT_EQ(Form->hdrContent->SectionText(0), QString("Items: %1").arg(before + 4));
  EXPECT_TRUE(Form->sbar->currentMessage().startsWith("Added: r3.png from [pics] - In (") &&
              Form->sbar->currentMessage().endsWith(") Item [3/4]"))
      << qPrintable(Form->sbar->currentMessage());
  EXPECT_EQ(Form->lvContents->model()->rowCount(), before + 4);
}

}  // namespace
