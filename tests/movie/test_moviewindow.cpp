/*
 * Tests adding, scanning, rescanning, importing and exporting in the movie program's window, with
 * real files in a scratch folder. The fixture opens a collection of two sections and selects
 * Alpha; Film then writes files, RunAddLoop, AddFile or a named command takes them in, and the
 * results are read back from the rows of lvContents. Whether adding reads a file's size and digest
 * depends on the collection's ScanProperties option, so the tests that compare facts set it before
 * they add.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTimer>

#include "catalogue/content/add_loop.h"
#include "catalogue/entry_session.h"
#include "movie/moviefixture.h"
#include "collection/entryrow.h"
#include "shared/bigini.h"
#include "support/commands.h"
#include "widgets/entrylist.h"
#include "catalogue/document_setup.h"

namespace {

using namespace windowtest;
using movietest::MovieWindow;

class MovieAdding : public MovieWindow {
 protected:
  // The base has to be set up first, since Form and Dir are used right after it.
  void SetUp() override {
    MovieWindow::SetUp();
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
    Films = Dir + "films/";
    ASSERT_TRUE(QDir().mkpath(Films));
  }
  // Writes or overwrites a file below Films and returns its path; name may contain a folder, such
  // as old/a.mp4, which is created first. Files made without bytes share one content, which lets a
  // test tell equal content from equal names.
  QString Film(const QString& name, const QByteArray& bytes = "movie bytes") {
    const QString path = Films + name;
    QDir().mkpath(QFileInfo(path).path());
    WriteBytes(path, bytes);
    return path;
  }
  void AddAll(const QStringList& files) { Form->RunAddLoop(files, ") Item [", false); }
  // The row's facts as the texts it stores: size, width, height and digest, in that order.
  QStringList Facts(int row) { return Form->lvContents->Items()[row].SubItems.mid(1, 4); }
  QString Films;
};

TEST_F(MovieAdding, ScanningOffStoresNoFactsAndScanningOnSizeAndDigestOnly) {
  const QByteArray bytes(12345, 'x');
  const QString md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
  // The option is switched between two adds to the same list, so row 0 also shows that a later add
  // with scanning on does not fill in rows already there.
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = false; });
  AddAll({Film("off.mp4", bytes)});
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = true; });
  AddAll({Film("on.mp4", bytes), Film("notes.txt", "a text file is catalogued like any other")});
  ASSERT_EQ(Captions(Form->lvContents), (QStringList{"off.mp4", "on.mp4", "notes.txt"}));
  EXPECT_EQ(Facts(0), (QStringList{"0 bytes", "0px", "0px", ""}));
  EXPECT_EQ(Facts(1), (QStringList{"12,345 bytes", "0px", "0px", md5}));
  EXPECT_EQ(Facts(2).mid(0, 3), (QStringList{"40 bytes", "0px", "0px"}));
  EXPECT_EQ(Form->lvAll->Items().Count(), 3);
}

TEST_F(MovieAdding, DuplicatesAreSameNameAndFolderNotSameContent) {
  const QString a = Film("a.mp4");
  for (bool oneCommand : {true, false}) {
    SCOPED_TRACE(oneCommand ? "one adding command" : "file by file");
    Form->lvContents->Items().Clear();
    // A.MP4 is a file of its own beside a.mp4: names keep their letter case.
    const QStringList files = {a, Film("A.MP4", "other bytes"), Film("copy.mp4"),
                               Film("old/a.mp4"), Film("a.mp4", "x")};
    if (oneCommand) {
      // The files are all written before the first is added, so a.mp4 already holds "x". copy.mp4
      // and old/a.mp4 have equal content and both stay, while the fifth path repeats the first and
      // is dropped: five paths, four rows.
      AddAll(files);
    } else {
      for (const QString& f : files) Form->AddFile(f);
    }
    EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.mp4", "A.MP4", "copy.mp4", "a.mp4"}));
  }
  // A row stored with blanks around its name still holds the file; other letters do not.
  TListItem& row = Form->lvContents->Items()[0];
  row.SetFileName(" a.mp4 ");
  EXPECT_TRUE(Form->IsFileInSection(a));
  // Only the folder's letter case changes here; the name still matches, so the folder alone makes
  // the test fail.
  row.SetFolder(Films.toUpper());
  EXPECT_FALSE(Form->IsFileInSection(a));
  EXPECT_FALSE(Form->IsFileInSection(Films + "b.mp4"));
}

TEST_F(MovieAdding, NamesDifferingOnlyInCaseStayTwoEntriesThroughTheSession) {
  for (const SaveAnswer answer : {SaveAnswer::Yes, SaveAnswer::Cancel}) {
    SCOPED_TRACE(SaveAnswerText(answer));
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
    // The command raises two boxes, the file dialog and then a question that gets No; answered()
    // confirms that both came up.
    AnswerChain added({Choose({Film("UPPER.FLV", "one"), Film("upper.flv", "two")}), No()});
    testsupport::RunNamedCommand(*Form, "actContentAdd");
    EXPECT_EQ(added.answered(), 2);
    ASSERT_EQ(Captions(Form->lvContents), (QStringList{"UPPER.FLV", "upper.flv"}));
    // After Cancel the window stays open and the close is repeated with Yes. Both rounds thus end
    // with a saved file, and in the second the names must also outlive the abandoned close.
    if (!CloseAnswering(*Form, answer)) {
      ASSERT_TRUE(CloseAnswering(*Form, SaveAnswer::Yes));
    }
    // A new window has to read the collection from disk, so the names cannot come from the old
    // window's list.
    NewWindow();
    Form->LoadCollection(FileName);
    ClickSection("Alpha");
    QStringList names = Captions(Form->lvContents);
    // Sorted so that the check does not depend on the order of the reloaded rows.
    names.sort();
    EXPECT_EQ(names, (QStringList{"UPPER.FLV", "upper.flv"}));
  }
}

TEST_F(MovieAdding, StopDuringOneLargeFileLeavesItOut) {
  const QString big = Films + "big.mkv";
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Gives 96 x 1,048,576 = 100,663,296 bytes without writing them one by one. The size matters:
    // reading must last long enough for the stop below to arrive in the middle.
    ASSERT_TRUE(file.resize(96LL << 20));
  }
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = true; });
  Form->FStopRequested = false;
  // A timer of zero delay fires only when events are processed. The flag can therefore turn true
  // during AddFile only if the reading lets events through; otherwise the file would be added and
  // the count would be 1.
  QTimer::singleShot(0, Form.get(), [this] { Form->FStopRequested = true; });
  Form->AddFile(big);
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);

  // The flag is still true from the stopped add and is cleared by hand. The same file then goes in
  // whole, which shows that the stop had kept it out.
  Form->FStopRequested = false;
  Form->AddFile(big);
  ASSERT_EQ(Form->lvContents->Items().Count(), 1);
  EXPECT_EQ(Facts(0), (QStringList{"100,663,296 bytes", "0px", "0px",
                                   "c13d611ce737cc731e8fae3f8d864052"}));
}

TEST_F(MovieAdding, PropertyScanGivesSizeDigestAndZeroPictureSize) {
  const QString film = Film("a.mp4", "0123456789");
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = false; });
  AddAll({film});
  // A false width is planted so that 0px afterwards proves the command wrote the field. Scanning
  // is still switched off in the options, yet this command reads size and digest.
  Form->lvContents->Items()[0].SetWidth("640px");
  Form->lvContents->SelectAll();
  testsupport::RunNamedCommand(*Form, "actContentScanProperties");
  EXPECT_EQ(Facts(0), (QStringList{"10 bytes", "0px", "0px", "781e5e245d69b566979b86e28d23f2c7"}));
}

// A rescan gives each file the facts adding it would: with property scanning off nothing of a
// movie's content is read, with it on its size and digest.
TEST_F(MovieAdding, RescanReadsWhatAddingReads) {
  const QByteArray changed(4321, 'y');
  const QString md5 = QCryptographicHash::hash(changed, QCryptographicHash::Md5).toHex();
  for (const bool scanning : {false, true}) {
    SCOPED_TRACE(scanning ? "scanning on" : "scanning off");
    Form->lvContents->Items().Clear();
    // On in both rounds, so that the row starts with real facts. In the round with scanning off
    // the rescan must therefore clear them, not merely leave them alone.
    SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = true; });
    AddAll({Film("a.mp4")});
    ASSERT_EQ(Form->lvContents->Items().Count(), 1);
    // Replaces the 11 bytes written before with 4,321, which makes the stored size and digest out
    // of date.
    Film("a.mp4", changed);
    SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = scanning; });
    QuestionAnswers yes({6});
    testsupport::RunNamedCommand(*Form, "actSectionRescan");
    ASSERT_EQ(yes.Questions().size(), 1);
    EXPECT_EQ(Facts(0), scanning ? (QStringList{"4,321 bytes", "0px", "0px", md5})
                                 : (QStringList{"0 bytes", "0px", "0px", ""}));
  }
}

TEST_F(MovieAdding, PlaylistFromAnotherProgramAddsTheFilesItNames) {
  const QString a = Film("a.mp4");
  const QString b = Film("sub/b.mkv", "b");
  const QString list = Films + "list.m3u";
  // Mixes comment lines, an absolute path, a path relative to the list's own folder with a CR LF
  // ending, a missing file and a web address. Only the two existing files become rows.
  WriteBytes(list, "#EXTM3U\n#EXTINF:10,A\n" + a.toUtf8() + "\n#EXTINF:5,B\nsub/b.mkv\r\n"
                   "missing.mp4\nhttp://example.com/c.mp4\n");
  AnswerChain answers({Choose({list})});
  testsupport::RunNamedCommand(*Form, "actContentImportFromQVList");
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.mp4", "b.mkv"}));
  EXPECT_EQ(Form->lvContents->Items()[1].Folder(), Films + "sub/");
}

TEST_F(MovieAdding, PlaylistExportWritesThePathsAndOffersToOpenIt) {
  const QStringList films = {Film("a.mp4"), Film("b.mp4", "b"), Film("c.mp4", "c"), Film("d.mp4", "d")};
  AddAll(films);
  // Row 2 is left out, so c.mp4 must not appear in the exported list.
  for (int row : {0, 1, 3}) Form->lvContents->SetSelected(row, true);
  const QString out = Dir + "out/";
  ASSERT_TRUE(QDir().mkpath(out));
  Form->FLastImportDir = Films;
  OpenCatcher opens;
  for (bool launch : {false, true}) {
    QString asked;
    // The first answer picks a name without extension, to which the export adds .M3U. The second
    // gathers the text of the question before it answers, as the box is gone afterwards.
    AnswerChain answers({Choose({out + (launch ? "opened" : "list")}), [&asked, launch](QWidget* box) {
                           for (const QTextEdit* memo : box->findChildren<QTextEdit*>()) asked += memo->toPlainText();
                           (launch ? Yes() : No())(box);
                         }});
    testsupport::RunNamedCommand(*Form, "actContentSaveAsQVList");
    EXPECT_EQ(answers.answered(), 2);
    EXPECT_TRUE(asked.contains("Launch File?")) << asked.toStdString();
  }
  EXPECT_EQ(ReadBytes(out + "list.M3U"),
            (films[0] + "\r\n" + films[1] + "\r\n" + films[3] + "\r\n").toUtf8());
  EXPECT_EQ(Form->FLastImportDir, out);
  ASSERT_EQ(opens.opened.size(), 1);  // only after Yes
  EXPECT_EQ(opens.opened[0].toLocalFile(), out + "opened.M3U");
}

TEST_F(MovieAdding, RowsWithEqualColourNamesAreDrawnAndKeptInTheDefaultColours) {
  AddAll({Film("a.mp4"), Film("b.mp4")});
  TListItems& rows = Form->lvContents->Items();
  // Both rows have clRed as text colour and only row 0 has it as background too, so the
  // replacement must rest on the two names being equal and not on the name itself.
  rows[0].SetForeColor("clRed");
  rows[0].SetBackColor("clRed");
  rows[1].SetForeColor("clRed");
  rows[1].SetBackColor("clBlue");
  // Drawn in the view's own colours, the names then those of the window's colours.
  EXPECT_FALSE(rows.data(rows.index(0, 0), Qt::ForegroundRole).isValid());
  EXPECT_EQ(rows[0].ForeColor(), "clWindowText");
  EXPECT_EQ(rows[0].BackColor(), "clWindow");
  EXPECT_EQ(rows.data(rows.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
  EXPECT_EQ(rows[1].ForeColor(), "clRed");

  // The names reach the file with the section's write-back.
  Form->SaveSectionEntries("Alpha");
  // Opened after the save, so that it reads what was written. An entry's block is named after its
  // section and the row's GUID, joined by an underscore.
  TBigIniFile ini(FileName);
  const QString entry = "Alpha_" + rows[0].GUID();
  EXPECT_EQ(ini.ReadString(entry, "BackColor", "?"), "clWindow");
  EXPECT_EQ(ini.ReadString(entry, "ForeColor", "?"), "clWindowText");
}

}  // namespace
