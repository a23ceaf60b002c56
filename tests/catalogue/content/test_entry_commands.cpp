/*
 * Runs the commands that change existing entries: set fields, set tags, set and clear style,
 * favourite, and scan properties. Each test selects rows in one of the three views, queues the
 * dialog answers and runs the command by name. It then compares the row's twins in the other views
 * with the keys in the collection file. An edit has to reach all of these places, whichever view
 * it started from, and must leave entries and fields that were not chosen as they were.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStackedWidget>

#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "dialogs/dlgtags.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"

namespace {

using namespace windowtest;
using testsupport::clickButton;
using testsupport::ModalAnswer;
using testsupport::setField;

// Writes the trip collection to disk, loads it and shows Trips, in that order, as the load reads
// the file. Automatic filtering is switched off because a filter rebuild would replace the status
// text.
class EntryCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteCollection();
    Form->LoadCollection(FileName);
    ClickSection("Trips");
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  }
  // Shows the view of `page` (0 section, 1 filtered, 2 all) with only these entries selected.
  TEntryListView* Select(int page, const QStringList& guids) {
    // The page comes first because CurrentListView depends on it. Rows are looked up by section
    // and GUID together, and every GUID but kCatGuid is taken to be in Trips; an entry in another
    // section would need a case of its own.
    Form->nbList->setCurrentIndex(page);
    TEntryListView* view = Form->CurrentListView();
    view->ClearSelection();
    for (const QString& guid : guids)
      view->SetSelected(TfrmMain::FindEntryRow(view, guid == kCatGuid ? "Home" : "Trips", guid), true);
    return view;
  }
  QString Key(const QString& section, const QString& guid, const char* key) {
    TBigIniFile ini(FileName);
    return ini.ReadString(section + "_" + guid, key, "<none>");
  }
};

TEST_F(EntryCommands, SetFieldsWritesOnlyTheTickedFieldsOfTheSelectedEntries) {
  Select(0, {kDuneGuid});
  const QString featured = Key("Trips", kDuneGuid, "Featured");
  ModalAnswer answer([](QWidget* dialog) {
    // The boxes are set explicitly, so the test does not depend on which of them the dialog opens
    // with ticked.
    for (const char* box : {"chkPublisher", "chkColorKey", "chkSubject"}) setField(dialog, box, false);
    setField(dialog, "chkKeywords", true);
    setField(dialog, "txtKeywords", "kw");
    clickButton(dialog, "btnOK");
  });
  testsupport::RunNamedCommand(*Form, "actContentSetFields");
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(Key("Trips", kDuneGuid, "Keywords"), QString("kw"));
  EXPECT_EQ(Key("Trips", kDuneGuid, "Publisher"), QString("Me"));
  EXPECT_EQ(Key("Trips", kDuneGuid, "Featured"), featured);
  // The unselected entries are written back unchanged.
  EXPECT_EQ(Key("Trips", kGoneGuid, "Keywords"), QString("<none>"));
}

// The quick editor shows the entry, nothing typed: the group edits add no key of its to the
// entry (dune has no orientation; the quick editor took one from the row's sizes).
TEST_F(EntryCommands, GroupEditsWriteNothingTheQuickEditorWasOnlyFilledWith) {
  for (const char* command : {"actContentSetFields", "actContentSetTags"}) {
    Select(0, {kDuneGuid});
    Form->lvContents->SetItemIndex(TfrmMain::FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
    // Setting the index does not stand in for a click, so the handler is called directly; the
    // check of ShownGuid makes sure that the editor really holds dune before the command runs.
    Form->lvContentsClick();
    ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kDuneGuid);
    // One answer serves both dialogs: only the one for fields has chkKeywords, and the one for
    // tags is simply confirmed. Tags bring a second question, so a second answer is queued for
    // that command, and the count below follows the size of the list.
    std::vector<Answer> answers = {[](QWidget* dialog) {
      if (dialog->findChild<QWidget*>("chkKeywords")) {
        for (const char* box : {"chkPublisher", "chkColorKey", "chkSubject"}) setField(dialog, box, false);
        setField(dialog, "chkKeywords", true);
        setField(dialog, "txtKeywords", "kw");
      }
      clickButton(dialog, "btnOK");
    }};
    if (QString(command) == "actContentSetTags") answers.push_back(testsupport::No());  // merge
    AnswerChain chain(answers);
    testsupport::RunNamedCommand(*Form, command);
    ASSERT_EQ(chain.answered(), int(answers.size())) << command;
    EXPECT_EQ(Key("Trips", kDuneGuid, "Orientation"), QString("<none>")) << command;
    EXPECT_EQ(Key("Trips", kDuneGuid, "Comment"), QString("<none>")) << command;
  }
  EXPECT_EQ(Key("Trips", kDuneGuid, "Keywords"), QString("kw"));
}

// Page 2 mixes entries of several sections, while the section view shows Trips. Cat must be
// written under "Home_" plus its GUID; the later look under "Trips_" catches a write that used the
// shown section instead.
TEST_F(EntryCommands, SetFieldsFromTheAllViewWritesEachEntryIntoItsOwnSection) {
  Select(2, {kDuneGuid, kCatGuid});
  ModalAnswer answer([](QWidget* dialog) {
    setField(dialog, "chkKeywords", false);
    setField(dialog, "chkColorKey", false);
    setField(dialog, "chkPublisher", true);
    setField(dialog, "txtPublisher", "Pub");
    setField(dialog, "chkSubject", true);
    setField(dialog, "txtSubject", "Star");
    clickButton(dialog, "btnOK");
  });
  testsupport::RunNamedCommand(*Form, "actContentSetFields");
  for (const auto& [section, guid] : {std::pair{"Trips", kDuneGuid}, std::pair{"Home", kCatGuid}}) {
    EXPECT_EQ(Key(section, guid, "Publisher"), QString("Pub")) << section;
    EXPECT_EQ(Key(section, guid, "Featured"), QString("Star")) << section;
  }
  EXPECT_EQ(Key("Trips", kCatGuid, "Publisher"), QString("<none>"));
  // The section view shows Trips: its twin of the edited row follows.
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[8], QString("Pub"));
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems[8], QString("Pub"));
}

// Dune starts with "sand,Sun " and gone without tags. Merging puts the ticked tags first, then the
// row's own, trimmed, upper-cased and without repeats: "x, sand" gives X,SAND and dune adds only
// SUN. Overwriting with "a, b,,A" drops the empty part and the second A, and overwriting with
// nothing ticked clears the tags.
TEST_F(EntryCommands, SetTagsOverwritesOrMergesEachRowWithItsOwnTags) {
  const struct {
    bool overwrite;
    QStringList ticked;
    const char* dune;
    const char* gone;
  } cases[] = {
      {true, {}, "", ""},
      {true, {"X", "Y"}, "X,Y", "X,Y"},
      // Merging keeps each row's own tags (upper-cased) and never hands one row's to another.
      {false, {"X"}, "X,SAND,SUN", "X"},
      // A ticked text holding commas (an old cloud item) is the tags between them, each once.
      {false, {"x, sand"}, "X,SAND,SUN", "X,SAND"},
      {true, {"a, b,,A"}, "A,B", "A,B"},
  };
  for (const auto& c : cases) {
    // Each case writes and loads the collection again, so no tags carry over from the case before,
    // which left the document modified.
    Form->Document().MarkUnmodified();
    WriteCollection();
    Form->LoadCollection(FileName);
    ClickSection("Trips");
    Select(0, {kDuneGuid, kGoneGuid});
    AnswerChain answers({[&c](QWidget* dialog) {
                           auto* tags = qobject_cast<TfrmDLGTags*>(dialog);
                           // A failed ASSERT leaves only this lambda, not the test, and the dialog
                           // is then not confirmed here.
                           ASSERT_NE(tags, nullptr);
                           for (const QString& tag : c.ticked) tags->CheckTag(tag);
                           clickButton(dialog, "btnOK");
                         },
                         c.overwrite ? Yes() : No()});
    // Cleared again after loading and selecting, so that Modified at the end is the work of the
    // command.
    Form->Document().MarkUnmodified();
    testsupport::RunNamedCommand(*Form, "actContentSetTags");
    EXPECT_EQ(answers.answered(), 2);
    EXPECT_EQ(Key("Trips", kDuneGuid, "Tags"), QString(c.dune)) << c.overwrite;
    EXPECT_EQ(Key("Trips", kGoneGuid, "Tags"), QString(c.gone)) << c.overwrite;
    EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems[7], QString(c.dune));
    EXPECT_TRUE(Form->Document().Modified());
  }
}

// The filtered view is filled by hand with a row from each section. Dune is checked in all three
// views, cat only in the view of all entries and in the file, because the section view shows Trips
// and has no row for it.
TEST_F(EntryCommands, SetTagsFromTheFilteredViewReachesTheSectionViewTwin) {
  Form->AddToFilteredView(Form->lvAll->Items().Ref(RowIndex(Form->lvAll, kDuneGuid)));
  Form->AddToFilteredView(Form->lvAll->Items().Ref(RowIndex(Form->lvAll, kCatGuid)));
  Select(1, {kDuneGuid, kCatGuid});
  AnswerChain answers({[](QWidget* dialog) {
                         qobject_cast<TfrmDLGTags*>(dialog)->CheckTag("z");
                         clickButton(dialog, "btnOK");
                       },
                       Yes()});
  testsupport::RunNamedCommand(*Form, "actContentSetTags");
  for (TEntryListView* view : {Form->lvFiltered, Form->lvAll, Form->lvContents})
    EXPECT_EQ(Row(view, kDuneGuid).SubItems[7], QString("Z"));
  EXPECT_EQ(Row(Form->lvAll, kCatGuid).SubItems[7], QString("Z"));
  EXPECT_EQ(Key("Home", kCatGuid, "Tags"), QString("Z"));
}

TEST_F(EntryCommands, CancelChangesNoRow) {
  Select(0, {kDuneGuid});
  // Comparing the whole file catches any write, even one that would put back the same values in
  // another form.
  const QByteArray before = ReadBytes(FileName);
  for (auto run : {"actContentSetFields", "actContentSetTags", "actContentSetStyle"}) {
    ModalAnswer cancel([](QWidget* dialog) { clickButton(dialog, "btnCancel"); });
    testsupport::RunNamedCommand(*Form, run);
    EXPECT_TRUE(cancel.answered());
  }
  EXPECT_EQ(ReadBytes(FileName), before);
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[7], QString("sand,Sun "));
}

// Confirming the dialog untouched stores its default colours. Column 10 is the text colour and 11
// the background.
TEST_F(EntryCommands, StyleIsSetAndClearedOnTheSelectedRows) {
  Select(0, {kDuneGuid});
  ModalAnswer ok([](QWidget* dialog) { clickButton(dialog, "btnOK"); });
  testsupport::RunNamedCommand(*Form, "actContentSetStyle");
  ASSERT_TRUE(ok.answered());
  EXPECT_EQ(Key("Trips", kDuneGuid, "ForeColor"), QString("clWindowText"));
  EXPECT_EQ(Key("Trips", kDuneGuid, "BackColor"), QString("clWindow"));

  TListItem& row = Form->lvContents->Items()[Form->lvContents->FirstSelected()];
  row.SubItems[10] = "clRed";
  row.SubItems[11] = "clBlue";
  // The declining reply has to come first: 7 leaves clRed in place, and 6 then clears it to
  // clWindowText. The other way round there would be no colour left to keep.
  for (int reply : {7, 6}) {
    QuestionAnswers answers({reply});
    testsupport::RunNamedCommand(*Form, "actContentClearStyle");
    EXPECT_EQ(answers.Questions(), QStringList{"This will clear the set style(s), are you sure?"});
    EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[10], QString(reply == 7 ? "clRed" : "clWindowText"));
  }
  EXPECT_EQ(Key("Trips", kDuneGuid, "BackColor"), QString("clWindow"));
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems[11], QString("clWindow"));
}

// The marks are 7 and 1. A row with neither, here 3, goes to 7 first, and the next run takes it
// from 7 to 1, in the file as well as in the view of all entries.
TEST_F(EntryCommands, FavouriteTogglesBetweenTheTwoMarks) {
  Select(0, {kGoneGuid});
  TListItem& row = Form->lvContents->Items()[Form->lvContents->FirstSelected()];
  row.ImageIndex = 3;  // neither mark
  testsupport::RunNamedCommand(*Form, "actContentFav");
  EXPECT_EQ(Key("Trips", kGoneGuid, "Index"), QString("7"));
  testsupport::RunNamedCommand(*Form, "actContentFav");
  EXPECT_EQ(Key("Trips", kGoneGuid, "Index"), QString("1"));
  EXPECT_EQ(Row(Form->lvAll, kGoneGuid).ImageIndex, 1);
}

TEST_F(EntryCommands, ScanPropertiesReadsExistingFilesAndSkipsMissingOnes) {
  const QString picture = Picture("p.png", 2);
  Select(0, {kDuneGuid, kGoneGuid});
  TListItems& items = Form->lvContents->Items();
  // Dune's row is pointed at a real picture by changing its name and folder, while gone still
  // names a missing file.
  TListItem& dune = items[TfrmMain::FindEntryRow(Form->lvContents, "Trips", kDuneGuid)];
  dune.SetFileName("p.png");
  dune.SubItems[0] = Pics + "/";
  // A copy, not a reference, so it keeps the values from before the scan.
  const TListItem goneBefore = Row(Form->lvContents, kGoneGuid);
  testsupport::RunNamedCommand(*Form, "actContentScanProperties");
  const TListItem& scanned = Row(Form->lvContents, kDuneGuid);
  EXPECT_EQ(scanned.SubItems.mid(1, 4),
            (QStringList{FormatThousands(QFileInfo(picture).size()) + " bytes", "10px", "6px",
                         MD5OfFile(picture)}));
  // The file stores the bare number, while the row shows it with "px".
  EXPECT_EQ(Key("Trips", kDuneGuid, "Width"), QString("10"));
  EXPECT_EQ(Row(Form->lvContents, kGoneGuid).SubItems, goneBefore.SubItems);
  // The count is that of the selected rows, including the one skipped because its file is missing.
  EXPECT_EQ(Form->StatusText(), QString("Finished reading properties for [2] selected items."));
  EXPECT_TRUE(Form->Idle());
}

// A file whose bytes are read but whose picture cannot be decoded (damaged, or not a picture
// at all) gets its new size and MD5 and the -1 x -1 that adding gives it, as the scan reports.
TEST_F(EntryCommands, ScanPropertiesTakesTheFactsOfAPictureThatCannotBeDecoded) {
  const QString broken = Pics + "/broken.png";
  {
    // The inner block closes the file, so all of its bytes are on disk before the scan takes size
    // and digest.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no picture, though it was one when it was added");
  }
  Select(0, {kDuneGuid});
  TListItem& dune = Form->lvContents->Items()[TfrmMain::FindEntryRow(Form->lvContents, "Trips", kDuneGuid)];
  dune.SetFileName("broken.png");
  dune.SubItems[0] = Pics + "/";
  testsupport::RunNamedCommand(*Form, "actContentScanProperties");
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems.mid(1, 4),
            (QStringList{FormatThousands(QFileInfo(broken).size()) + " bytes", "-1px", "-1px",
                         MD5OfFile(broken)}));
  EXPECT_EQ(Key("Trips", kDuneGuid, "Size"), QString::number(QFileInfo(broken).size()));
  EXPECT_EQ(Key("Trips", kDuneGuid, "Width"), QString("-1"));
  EXPECT_EQ(Key("Trips", kDuneGuid, "MD5"), MD5OfFile(broken));
}

}  // namespace
