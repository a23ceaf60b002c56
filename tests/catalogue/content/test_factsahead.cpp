/*
 * Checks that the facts about picture files worked out ahead by TFactsAhead match those
 * ComputeFileFacts gives directly, and that the adding loop built on them ends with the same rows
 * as calling AddFile file by file. The fixture opens a two-section collection with Alpha selected,
 * and rows are then read back from lvContents. A last test stops the loop part way through a
 * subclass that counts added files, then saves and reads the count back from disk.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "catalogue/content/addloop.h"
#include "catalogue/content/factsahead.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "support/files.h"

namespace {

using namespace windowtest;

class FactsAhead : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
  }
  // Files of every kind the adding loop meets.
  QStringList MixedFiles() {
    // The order of the returned list matters, as tests pick files by index: 0 to 3 can be added,
    // even the text and the empty one, while 4 (a folder) and 5 (missing) cannot.
    const QString picture = Picture("whole.png", 1);
    QByteArray cut = ReadBytes(Picture("cut.png", 2));
    cut.chop(cut.size() / 2);
    WriteBytes(Path("cut.png"), cut);
    WriteBytes(Path("text.png"), "not a picture");
    WriteBytes(Path("empty.png"), "");
    QDir().mkpath(Path("folder.png"));
    return {picture, Path("cut.png"), Path("text.png"), Path("empty.png"), Path("folder.png"),
            Path("missing.png")};
  }
};

// Failure is compared only as set or not set; the other fields must be equal.
void ExpectSameFacts(const TFileFacts& a, const TFileFacts& b, const QString& file) {
  EXPECT_EQ(a.Addable, b.Addable) << qPrintable(file);
  EXPECT_EQ(a.MD5, b.MD5) << qPrintable(file);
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
  EXPECT_EQ(ComputeFileFacts(files[1], true).Properties.Width, -1);  // the cut picture

  for (const bool properties : {true, false}) {
    TFactsAhead ahead(*Form, files, properties);
    // Asked for out of order and twice: each file's own facts.
    for (int k : {3, 0, 1, 2, 0}) {
      const TFileFacts* facts = ahead.Facts(files[k]);
      ASSERT_NE(facts, nullptr) << qPrintable(files[k]);
      ExpectSameFacts(*facts, ComputeFileFacts(files[k], properties), files[k]);
    }
    // A listed file that can't be added still gets a facts object, with Addable false; a null
    // pointer is kept for files outside the list.
    for (int k : {4, 5}) {
      const TFileFacts* facts = ahead.Facts(files[k]);
      ASSERT_NE(facts, nullptr);
      EXPECT_FALSE(facts->Addable) << qPrintable(files[k]);
    }
    EXPECT_EQ(ahead.Facts(Path("other.png")), nullptr);  // not in the list: computed in place
  }
}

TEST_F(FactsAhead, TheLoopAddsTheRowsThatAddingOneByOneAdds) {
  Form->FProperties.Options.ScanProperties = true;
  Form->FProperties.Options.AutoCaption = false;  // it names the section
  QStringList files = MixedFiles();
  for (int i = 0; i < 3; ++i) files << Picture(QString("p%1.png").arg(i), 10 + i);
  files << files[0];  // listed twice: added once
  Form->RunAddLoop(files, QStringLiteral(") Item ["), false);
  // The rows are copied out before Beta is clicked, because lvContents shows the selected section
  // and would no longer hold Alpha's.
  std::vector<TListItem> looped;
  for (int i = 0; i < Form->lvContents->Items().Count(); ++i) looped.push_back(Form->lvContents->Items()[i]);

  ClickSection("Beta");
  for (const QString& file : files) {
    // An exception for one file must not end the pass, or the files after it would get no row to
    // compare.
    try {
      Form->AddFile(file);
    } catch (const std::exception&) {
    }
  }
  TListItems& single = Form->lvContents->Items();
  ASSERT_EQ(int(looped.size()), single.Count());
  // Ten entries are listed: six mixed files, three pictures and one repeat. Less the folder, the
  // missing file and the repeat, seven remain.
  EXPECT_EQ(looped.size(), 7u);  // whole, cut, text, empty and the three pictures, but once
  for (int i = 0; i < single.Count(); ++i) {
    EXPECT_EQ(looped[i].Caption, single[i].Caption);
    // All but the GUID and the section name.
    EXPECT_EQ(looped[i].SubItems.mid(0, 12).join('|'), single[i].SubItems.mid(0, 12).join('|'));
    EXPECT_EQ(looped[i].ImageIndex, single[i].ImageIndex);
  }
}

// Stops the loop after a number of files, beyond what the workers keep ready.
class StopAfter : public TfrmMain {
 public:
  StopAfter(const Variant& v, int files) : TfrmMain(v), FLeft(files) {}
  // The count drops only after the base call returns, so a file that throws isn't counted, and the
  // file that brings it to zero is already added when the stop is requested.
  void AddFile(const QString& fileName) override {
    TfrmMain::AddFile(fileName);
    if (--FLeft == 0) FStopRequested = true;
  }

 private:
  int FLeft;
};

TEST_F(FactsAhead, StopMidWayKeepsWhatWasAdded) {
  // The list must be longer than the stopping point: with kAhead at 8, say, the loop would stop
  // after 13 of 24 files.
  const int stopAfter = TFactsAhead::kAhead + 5;
  // This replaces the window SetUp prepared, so creating the form, loading the collection and
  // selecting the section must be done again.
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
  // Matching digests row by row show that the rows are the first files of the list, in order and
  // without gaps.
  for (int i = 0; i < stopAfter; ++i) EXPECT_EQ(rows[i].SubItems[4], MD5OfFile(files[i])) << i;
  EXPECT_EQ(Form->FFactsAhead, nullptr);
  // The rows stay and reach the file.
  Form->FStopRequested = false;
  Form->actFileSaveExecute();
  // Reading through a separate ini object checks what was saved, not what the window holds in
  // memory.
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadInteger("Alpha", "Count", 0), stopAfter);
}

}  // namespace
