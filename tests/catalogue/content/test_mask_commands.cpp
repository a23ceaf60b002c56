/*
 * Drives the window's rename and caption commands through their mask dialog and compares what they
 * leave in the list rows, the picture files, the collection file and the stored mask history. The
 * fixture opens a collection with an Alpha section and adds five pictures to it, so a test starts
 * from known rows, selects some, runs a command by name and then checks. Expected values depend on
 * row positions, because the count tokens are fed by a row's place in the list. Checks on stored
 * data open the file again instead of trusting what the window shows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStackedWidget>

#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;
using testsupport::clickButton;
using testsupport::ModalAnswer;
using testsupport::setField;

class MaskCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
    int seed = 0;
    for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.png", "e.png"}) Files << Picture(name, ++seed);
    Form->RunAddLoop(Files, QStringLiteral(") Item ["), false);
    // The tests address rows by number, so a wrong count is fatal here: gtest then skips the test
    // body instead of letting it index rows that are not there.
    ASSERT_EQ(Form->lvContents->Items().Count(), 5);
  }
  void SelectRows(std::initializer_list<int> rows) {
    // Cleared first, so that a test that selects twice acts on the last set of rows alone.
    Form->lvContents->ClearSelection();
    for (int i : rows) Form->lvContents->SetSelected(i, true);
  }
  // Runs the command with `mask` typed into the mask dialog and OK.
  void Run(const char* command, const QString& mask, QString* title = nullptr) {
    // The answer has to be in place before the command runs, since the check right after the
    // command expects the dialog to have been answered already. It captures `title` as a pointer,
    // which stays null for callers that do not ask for the caption.
    ModalAnswer answer([mask, title](QWidget* dialog) {
      if (title) *title = dialog->windowTitle();
      setField(dialog, "txtMask", mask);
      clickButton(dialog, "btnOK");
    });
    testsupport::RunNamedCommand(*Form, command);
    // Without this check, a command that never opened its dialog could pass in tests that expect
    // little or no change.
    EXPECT_TRUE(answer.answered());
  }
  QStringList History() {
    QStringList list;
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.ReadNumberedList("MaskMRU", list);
    return list;
  }
  // The full paths of the added pictures in row order, so Files[1] is where the picture of row 1
  // lay before a rename.
  QStringList Files;
};

TEST_F(MaskCommands, RenameGivesTheSelectedFilesTheirNewNames) {
  // "#COUNT#" is the row's one-based place in the view, not its place in the selection: rows 1 and
  // 4 give 2 and 5, where counting the selection would give 1 and 2. The mask names no extension,
  // and the file's own is kept.
  SelectRows({1, 4});
  Run("actContentRenameTo", "#COUNT#-#FILEBODY#");
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.jpg", "2-b.jpg", "c.png", "d.png", "5-e.png"}));
  EXPECT_TRUE(QFile::exists(Pics + "/2-b.jpg"));
  EXPECT_TRUE(QFile::exists(Pics + "/5-e.png"));
  EXPECT_FALSE(QFile::exists(Files[1]));
  TBigIniFile ini(FileName);
  const TListItem& row = RowNamed(Form->lvContents, "2-b.jpg");
  // Cell 12 holds the GUID, and an entry's ini section is named by its section and that GUID. A
  // rename therefore changes the Filename value inside the entry and leaves the entry's own name
  // alone.
  EXPECT_EQ(ini.ReadString("Alpha_" + row.SubItems[12], "Filename", ""), QString("2-b.jpg"));
  EXPECT_EQ(RowNamed(Form->lvAll, "5-e.png").SubItems[12], RowNamed(Form->lvContents, "5-e.png").SubItems[12]);
  EXPECT_EQ(History(), QStringList{"#COUNT#-#FILEBODY#"});
  EXPECT_TRUE(Form->Document().Modified());
  EXPECT_EQ(Form->StatusText(), QString("Renamed [2] files."));
}

// Another program left b.jpg's entry with a few of its keys, one spelt otherwise, and one of
// its own: the renamed row's keys are written in their places and the missing ones added after,
// in their fixed order, as every write of a row does; the other program's key stays.
TEST_F(MaskCommands, ARenameWritesTheRowsKeysIntoAnEntryThatLacksSome) {
  const QString entry = "Alpha_" + Form->lvContents->Items()[1].SubItems[12];
  Form->SaveSectionEntries("Alpha");
  QHash<QString, QString> written;  // the entry's lines as the adding wrote them, by key
  {
    TBigIniFile ini(FileName);
    QStringList lines;
    ini.ReadSectionValues(entry, lines);
    // Keyed by the text before the first "=", with the whole line as the value, so that a line can
    // be compared later exactly as it was written.
    for (const QString& line : lines) written.insert(line.section('=', 0, 0), line);
    ini.EraseSection(entry);
    ini.WriteString(entry, "filename", "b.jpg");
    ini.WriteString(entry, "Extra", "kept");
    // section('=', 1) takes everything after the first "=", so a value that holds the sign itself
    // comes back whole.
    for (const char* key : {"Size", "GUID", "Path"}) ini.WriteString(entry, key, written[key].section('=', 1));
  }
  SelectRows({1});
  Run("actContentRenameTo", "#FILEBODY#-x");
  // The first five lines keep the places given above. "filename" is matched whatever its case and
  // comes out spelt "Filename", with the new name as its value.
  QStringList expected{"Filename=b-x.jpg", "Extra=kept", written["Size"], written["GUID"], written["Path"]};
  for (const char* key : {"Width", "Height", "MD5", "Caption", "Description", "Tags", "Publisher", "Rating",
                          "ForeColor", "BackColor", "Index", "StateIndex"})
    expected << written.value(key, QString("<%1 never written>").arg(key));
  QStringList lines;
  TBigIniFile(FileName).ReadSectionValues(entry, lines);
  EXPECT_EQ(lines, expected) << lines.join(" | ").toStdString();
}

TEST_F(MaskCommands, ARenameThatWouldReplaceOrLeaveTheFolderFailsAndKeepsBothFiles) {
  // The folder has to exist, so that the refusal of "sub/#FILENAME#" cannot come merely from a
  // missing target folder.
  QDir().mkpath(Pics + "/sub");
  const QString taken = "Renamed [0] files. Not renamed: 1 because a file of the new name exists.";
  const QString notAllowed =
      "Renamed [0] files. Not renamed: 1 because the new name is not allowed there (it names no "
      "file in the folder).";
  const struct {
    const char* mask;
    QString status;  // what the run leaves said when it ends
  } cases[] = {
      {"a", taken},                    // a.jpg exists: never replaced
      {"sub/#FILENAME#", notAllowed},  // would move it into another folder
      {"..", notAllowed},
      {".", notAllowed},
  };
  // Taken before the runs: a.jpg would still exist if b.jpg had replaced it, so only its bytes
  // tell the two outcomes apart.
  const QByteArray aBytes = ReadBytes(Files[0]);
  for (const auto& c : cases) {
    // Each case works on the same b.jpg. That holds only because the case before it failed and
    // left the file and the row as they were.
    SelectRows({1});
    Run("actContentRenameTo", c.mask);
    EXPECT_EQ(Form->StatusText(), c.status) << c.mask;
    EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.jpg", "b.jpg", "c.png", "d.png", "e.png"})) << c.mask;
    EXPECT_TRUE(QFile::exists(Files[1])) << c.mask;
    EXPECT_EQ(ReadBytes(Files[0]), aBytes) << c.mask;
    EXPECT_FALSE(QFile::exists(Pics + "/sub/b.jpg")) << c.mask;
  }
}

TEST_F(MaskCommands, AnEmptyMaskRenamesNothingAndSaysSo) {
  SelectRows({0});
  QString warning;
  // Run() answers one dialog only. Here the command shows a warning after the mask dialog, so the
  // two answers are chained in the order the dialogs come.
  AnswerChain answers({[](QWidget* dialog) {
                         setField(dialog, "txtMask", "");
                         clickButton(dialog, "btnOK");
                       },
                       Warning(&warning)});
  testsupport::RunNamedCommand(*Form, "actContentRenameTo");
  EXPECT_EQ(warning, QString("The file mask is empty, no file was renamed."));
  EXPECT_TRUE(QFile::exists(Files[0]));
  // This is the name that an empty body with the kept extension would give.
  EXPECT_FALSE(QFile::exists(Pics + "/.jpg"));
  EXPECT_EQ(Captions(Form->lvContents)[0], QString("a.jpg"));
}

TEST_F(MaskCommands, SetCaptionWritesEachCaptionAndEmptyClearsThem) {
  SelectRows({0, 2});
  QString title;
  Run("actContentSetCaption", "#Lead100# #FILEBODY#", &title);
  EXPECT_EQ(title, QString("Change Caption with Mask"));
  // Cell 5 is the caption. "#Lead100#" pads the row's place to three digits, so rows 0 and 2 give
  // 001 and 003.
  EXPECT_EQ(Form->lvContents->Items()[0].SubItems[5], QString("001 a"));
  EXPECT_EQ(Form->lvContents->Items()[2].SubItems[5], QString("003 c"));
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha_" + Form->lvContents->Items()[2].SubItems[12], "Caption", ""), QString("003 c"));
  EXPECT_EQ(RowNamed(Form->lvAll, "c.png").SubItems[5], QString("003 c"));

  // The selection still stands from the first run. An empty mask is a valid request here and
  // clears the captions, while for a rename it is refused with a warning.
  Run("actContentSetCaption", "");
  EXPECT_EQ(Form->lvContents->Items()[0].SubItems[5], QString());
  EXPECT_EQ(History(), QStringList{"#Lead100# #FILEBODY#"});  // an empty mask is not kept
}

TEST_F(MaskCommands, SetCaptionFromTheAllViewWritesIntoEachEntrysOwnSection) {
  // Beta becomes the current section before z.png is added, so z.png lands there while the five
  // pictures of the fixture stay in Alpha.
  ClickSection("Beta");
  Form->RunAddLoop({Picture("z.png", 9)}, QStringLiteral(") Item ["), false);
  // The command acts on the list of the shown page, and page 2 is the all-entries view.
  Form->nbList->setCurrentIndex(2);
  Form->lvAll->SelectAll();
  Run("actContentSetCaption", "#SECTION#:#FILENAME#");
  TBigIniFile ini(FileName);
  const TListItem& z = RowNamed(Form->lvAll, "z.png");
  const TListItem& a = RowNamed(Form->lvAll, "a.jpg");
  EXPECT_EQ(ini.ReadString("Beta_" + z.SubItems[12], "Caption", ""), QString("Beta:z.png"));
  // "#SECTION#" expands to the section clicked last, even for a row of another section, so a.jpg
  // gets "Beta:a.jpg". Where the caption is written follows the row's own section, hence the Alpha
  // entry.
  EXPECT_EQ(ini.ReadString("Alpha_" + a.SubItems[12], "Caption", ""), QString("Beta:a.jpg"));
  EXPECT_EQ(ini.ReadString("Beta_" + a.SubItems[12], "Caption", "<none>"), QString("<none>"));
}

// A featured value given twice lists its entry twice in the filtered view; selecting both
// listings names and captions the entry once, as with one listing.
TEST_F(MaskCommands, AnEntryListedTwiceIsRenamedAndCaptionedOnce) {
  Form->lvFiltered->Items().Clear();
  // The filtered view is filled by hand with b.jpg, b.jpg and d.png: three listings of two
  // entries.
  for (int i = 0; i < 2; ++i) Form->lvFiltered->Items().AppendShared(Form->lvContents->Items().Ref(1));
  Form->lvFiltered->Items().AppendShared(Form->lvContents->Items().Ref(3));
  Form->nbList->setCurrentIndex(1);
  Form->lvFiltered->SelectAll();
  const QString guid = Form->lvContents->Items()[1].SubItems[12];

  Run("actContentRenameTo", "#FILEBODY#-r");
  // Handling b.jpg once per listing would try to rename it a second time. The status below counts
  // two files for the three selected rows.
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.jpg", "b-r.jpg", "c.png", "d-r.png", "e.png"}));
  EXPECT_TRUE(QFile::exists(Pics + "/b-r.jpg"));
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Alpha_" + guid, "Filename", ""), QString("b-r.jpg"));
  EXPECT_EQ(Form->StatusText(), QString("Renamed [2] files."));

  Run("actContentSetCaption", "cap");
  // The mask reads the caption it replaces, so a second pass over the entry would give "cap++".
  // The plain "cap" before it could not show that.
  Run("actContentSetCaption", "#CAPTION#+");
  EXPECT_EQ(Form->lvContents->Items()[1].SubItems[5], QString("cap+"));
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Alpha_" + guid, "Caption", ""), QString("cap+"));
}

TEST_F(MaskCommands, HistoryKeepsTheOldestFiftyAndNoCaseTwins) {
  QStringList history;
  // One more than the fifty that are kept, so the test can tell a list that was left alone from
  // one that was cut.
  for (int i = 1; i <= 51; ++i) history << QString("m%1").arg(i);
  {
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.WriteNumberedList("MaskMRU", history);
    ini.UpdateFile();
  }
  SelectRows({0});
  Run("actContentSetCaption", "M3");  // held already, in another case
  // A mask that is already held changes nothing: m3 keeps its place and its case, and the list
  // stays at 51.
  EXPECT_EQ(History(), history);
  Run("actContentSetCaption", "new");
  // The cut keeps the front of the list, so m1 to m50 remain, and both m51 and the mask just used
  // are gone.
  EXPECT_EQ(History(), history.mid(0, 50));

  ModalAnswer cancel([](QWidget* dialog) {
    setField(dialog, "txtMask", "cancelled");
    clickButton(dialog, "btnCancel");
  });
  testsupport::RunNamedCommand(*Form, "actContentSetCaption");
  EXPECT_EQ(History(), history.mid(0, 50));
}

}  // namespace
