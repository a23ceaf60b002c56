// Whole sessions of entry edits: the edit made as a person makes it, the window closed with
// each answer of the save question, and the collection read back from its file alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include "catalogue/entry_session.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "collection/entryrow.h"
#include "dialogs/dlgneweditor.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"

namespace {

using namespace windowtest;

class EntrySession : public WindowTest {
 protected:
  // The trip collection, its entries given values only the editors write, so that nothing
  // stops to compute an orientation.
  void SetUp() override {
    WindowTest::SetUp();
    WriteCollection();
    TBigIniFile ini(FileName);
    for (const QString& guid : {kDuneGuid, kGoneGuid}) {
      ini.WriteString("Trips_" + guid, "Orientation", "0");
      ini.WriteString("Trips_" + guid, "Featured", "Anna");
      ini.WriteString("Trips_" + guid, "Keywords", "sun, sand");
      ini.WriteString("Trips_" + guid, "ColorKey", "Red");
    }
    ini.UpdateFile();
    Start = ReadBytes(FileName);
  }
  // A window made anew on the collection as SetUp left it, showing Trips.
  void Open() {
    WriteBytes(FileName, Start);
    NewWindow();
    Form->LoadCollection(FileName);
    ASSERT_EQ(Form->Document().FileName(), FileName);
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
    ClickSection("Trips");
  }
  void SelectRow(const QString& guid) {
    Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", guid));
  }
  void SelectNamed(const QString& fileName) {
    const TListItems& rows = Form->lvContents->Items();
    for (int i = 0; i < rows.Count(); ++i)
      if (rows[i].FileName() == fileName) return Form->lvContents->SetItemIndex(i);
    ADD_FAILURE() << "no row " << fileName.toStdString();
  }
  QString Stored(const QString& guid, const char* key) const {
    TBigIniFile ini(FileName);
    return ini.ReadString("Trips_" + guid, key, "<none>");
  }
  // Ends the session with `answer` (Cancel, then No) and opens the file alone in a new window;
  // the entries it shows must be those entered.
  void CloseAndReopen(SaveAnswer answer) {
    const QStringList entered = EntryTexts(*Form, FileName);
    const bool closed = CloseAnswering(*Form, answer);
    EXPECT_EQ(closed, answer != SaveAnswer::Cancel || !Form->Document().Modified());
    if (!closed) {
      EXPECT_EQ(EntryTexts(*Form, FileName), entered) << "Cancel changed the window";
      ASSERT_TRUE(CloseAnswering(*Form, SaveAnswer::No));
    }
    NewWindow();
    Form->LoadCollection(FileName);
    EXPECT_EQ(EntryTexts(*Form, FileName), entered);
  }
  QByteArray Start;
};

TEST_F(EntrySession, SetFieldsWithOnlyAPublisherTypedKeepsEveryOtherField) {
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    Open();
    Form->lvContents->ClearSelection();
    for (const QString& guid : {kDuneGuid, kGoneGuid})
      Form->lvContents->SetSelected(Form->FindEntryRow(Form->lvContents, "Trips", guid), true);
    testsupport::ModalAnswer typed([](QWidget* dialog) {
      QTest::keyClicks(testsupport::child(dialog, "txtPublisher"), "Acme");
      testsupport::clickButton(dialog, "btnOK");
    });
    testsupport::RunNamedCommand(*Form, "actContentSetFields");
    ASSERT_TRUE(typed.answered());
    CloseAndReopen(answer);
    for (const QString& guid : {kDuneGuid, kGoneGuid}) {
      EXPECT_EQ(Stored(guid, "Publisher"), "Acme");
      EXPECT_EQ(Stored(guid, "Featured"), "Anna");
      EXPECT_EQ(Stored(guid, "Keywords"), "sun, sand");
      EXPECT_EQ(Stored(guid, "ColorKey"), "Red");
    }
  }
}

TEST_F(EntrySession, DescriptionsAndTagsComeBackAsTheEditorsShowedThem) {
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    Open();
    TQuickEditor* q = &Form->QuickEditorPane().Editor();
    // The quick editor: a pasted two-line description and two tags typed at once.
    SelectRow(kGoneGuid);
    Form->lvContentsClick();
    QApplication::clipboard()->setText("first\r\nsecond");
    q->memDesc->paste();
    EXPECT_EQ(q->memDesc->toPlainText(), "first second");
    q->txtTag->setText("RED, BLUE");
    Form->QuickEditorPane().btnAddClick();
    SelectRow(kDuneGuid);
    Form->lvContentsClick();  // writes the edits back into the entry left
    // The entry editor: two tags typed at once, added with Enter, then OK.
    testsupport::ModalAnswer edit([](QWidget* dialog) {
      auto* editor = qobject_cast<TfrmDLGNewEditor*>(dialog);
      ASSERT_NE(editor, nullptr);
      testsupport::child<TSelectorPages>(editor, "selector")->SelectNode(testsupport::child<TSelectorPages>(editor, "selector")->Node(4));
      testsupport::child<TTagEdit>(editor, "txtTag")->setFocus();
      QTest::keyClicks(testsupport::child<TTagEdit>(editor, "txtTag"), "green, red");
      QTest::keyClick(testsupport::child<TTagEdit>(editor, "txtTag"), Qt::Key_Return);
      testsupport::clickButton(dialog, "btnOK");
    });
    testsupport::RunNamedCommand(*Form, "actContentEdit");
    ASSERT_TRUE(edit.answered());

    CloseAndReopen(answer);
    EXPECT_EQ(Stored(kGoneGuid, "Description"), "first second");
    EXPECT_EQ(Stored(kGoneGuid, "Tags"), "RED,BLUE");
    EXPECT_EQ(Stored(kDuneGuid, "Tags"), "sand,Sun,GREEN,RED,");
    // The cloud and the global tags hold each tag, none with a comma.
    QStringList cloud;
    TBigIniFile(FileName).ReadNumberedList("TagCloud", cloud);
    for (const QStringList* tags : {&cloud, &Form->FGlobalTags}) {
      EXPECT_TRUE(tags->filter(",").isEmpty()) << tags->join("|").toStdString();
      for (const char* tag : {"RED", "BLUE", "GREEN"}) EXPECT_TRUE(tags->contains(tag)) << tag;
    }
  }
}

// After the entry editor, or a Delete of another entry, the quick editor still shows its entry:
// what was typed there before the command and after it reaches that entry on the next click,
// and no other entry.
TEST_F(EntrySession, AnEditTypedAfterTheEntryEditorOrADeleteReachesTheEntryShown) {
  const struct {
    const char* name;
    std::function<void()> run;
  } befores[] = {
      {"entry editor",
       [this] {
         testsupport::ModalAnswer ok([](QWidget* dialog) { testsupport::clickButton(dialog, "btnOK"); });
         testsupport::RunNamedCommand(*Form, "actContentEdit");
         EXPECT_TRUE(ok.answered());
       }},
      {"delete of another entry",
       [this] {
         SelectRow(kGoneGuid);
         QuestionAnswers answers({6, 7});
         testsupport::RunNamedCommand(*Form, "actContentDelete");
         EXPECT_EQ(answers.Questions().size(), 2);
         EXPECT_EQ(Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid), -1);
       }},
  };
  for (const auto& before : befores) {
    for (const SaveAnswer answer : kEverySaveAnswer) {
      SCOPED_TRACE(std::string(before.name) + ", " + SaveAnswerText(answer));
      Open();
      TQuickEditor* q = &Form->QuickEditorPane().Editor();
      SelectRow(kDuneGuid);
      Form->lvContentsClick();
      q->txtComment->setText("typed comment");  // before the command
      before.run();
      ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kDuneGuid);
      EXPECT_EQ(q->txtComment->text(), "typed comment");
      q->txtCaption->setText("Typed after");
      SelectNamed("beach.jpg");
      Form->lvContentsClick();
      EXPECT_EQ(Stored(kDuneGuid, "Caption"), "Typed after");
      EXPECT_EQ(Stored(kDuneGuid, "Comment"), "typed comment");
      EXPECT_EQ(q->txtCaption->text(), RowNamed(Form->lvContents, "beach.jpg").EntryCaption());
      CloseAndReopen(answer);
      EXPECT_EQ(Row(Form->lvAll, kDuneGuid).EntryCaption(), "Typed after");
      EXPECT_EQ(Stored(kDuneGuid, "Comment"), "typed comment");
      EXPECT_NE(RowNamed(Form->lvAll, "beach.jpg").EntryCaption(), "Typed after");
    }
  }
}

// An entry the list names by its file name, as older collections have it: its edit is what
// the file shows after the session, and after a save of a later session too.
TEST_F(EntrySession, AnEntryListedByItsFileNameKeepsItsEdits) {
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    Open();
    TQuickEditor* q = &Form->QuickEditorPane().Editor();
    SelectNamed("beach.jpg");
    Form->lvContentsClick();
    q->txtCaption->setText("Beach at noon");
    SelectRow(kGoneGuid);
    Form->lvContentsClick();
    CloseAndReopen(answer);
    EXPECT_EQ(RowNamed(Form->lvAll, "beach.jpg").EntryCaption(), "Beach at noon");
    ClickSection("Trips");
    testsupport::RunNamedCommand(*Form, "actFileSave");
    NewWindow();
    Form->LoadCollection(FileName);
    EXPECT_EQ(RowNamed(Form->lvAll, "beach.jpg").EntryCaption(), "Beach at noon");
    EXPECT_EQ(Stored(RowNamed(Form->lvAll, "beach.jpg").GUID(), "Keywords"), "coast , shore");
  }
}

// Entries listed under a GUID their section does not hold, as hand-made files have them: one
// without a "GUID" line (written by hand, or cut short), one copied from another entry's
// section with its "GUID" line. The key is the entry's GUID: each keeps its own edit, and the
// entry copied from keeps its values.
TEST_F(EntrySession, EntriesWhoseSectionDoesNotHoldTheirGuidKeepTheirEdits) {
  const QByteArray copy = "{55555555-5555-5555-5555-555555555555}";
  Start.replace("GUID=" + kGoneGuid.toUtf8() + "\r\n", "");
  Start.replace("[Trips]\r\nCount=3\r\n", "[Trips]\r\nCount=4\r\n4=" + copy + "\r\n");
  Start += "[Trips_" + copy + "]\r\nFilename=dune.jpg\r\nPath=pics/\r\nCaption=Dune copy\r\nGUID=" +
           kDuneGuid.toUtf8() + "\r\nOrientation=0\r\n\r\n";
  ASSERT_FALSE(Start.contains("GUID=" + kGoneGuid.toUtf8()));
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    Open();
    EXPECT_EQ(Stored(kGoneGuid, "GUID"), kGoneGuid);
    EXPECT_EQ(Stored(copy, "GUID"), copy);
    TQuickEditor* q = &Form->QuickEditorPane().Editor();
    for (const auto& [guid, caption] : {std::pair{kGoneGuid, "Gone but edited"}, {QString(copy), "Copy edited"}}) {
      SelectRow(guid);
      Form->lvContentsClick();
      q->txtCaption->setText(caption);
    }
    SelectNamed("beach.jpg");
    Form->lvContentsClick();
    CloseAndReopen(answer);
    EXPECT_EQ(Row(Form->lvAll, kGoneGuid).EntryCaption(), "Gone but edited");
    EXPECT_EQ(Row(Form->lvAll, copy).EntryCaption(), "Copy edited");
    EXPECT_EQ(Row(Form->lvAll, kDuneGuid).EntryCaption(), "Dune");
  }
}

// A list naming one entry twice shows it in two rows: an edit made in either row is what the
// file holds once the section is left, and after each answer of the save question.
TEST_F(EntrySession, AnEntryListedTwiceKeepsTheEditOfEitherRow) {
  Start.replace("[Trips]\r\nCount=3\r\n", "[Trips]\r\nCount=4\r\n4=" + kDuneGuid.toUtf8() + "\r\n");
  for (const int edited : {0, 3}) {
    for (const SaveAnswer answer : kEverySaveAnswer) {
      SCOPED_TRACE(std::string(SaveAnswerText(answer)) + ", row " + std::to_string(edited));
      Open();
      ASSERT_EQ(Form->lvContents->Items().Count(), 4);
      ASSERT_EQ(Form->lvContents->Items()[3].GUID(), kDuneGuid);
      Form->lvContents->SetItemIndex(edited);
      Form->lvContentsClick();
      Form->QuickEditorPane().Editor().txtCaption->setText("Dune edited");
      SelectNamed("beach.jpg");
      Form->lvContentsClick();
      // Both rows are the one entry: the other row shows the edit at once, in every view.
      for (TEntryListView* view : {Form->lvContents, Form->lvAll}) {
        int shown = 0;
        for (int i = 0; i < view->Items().Count(); ++i) {
          if (view->Items()[i].GUID() != kDuneGuid) continue;
          ++shown;
          EXPECT_EQ(view->Items()[i].EntryCaption(), "Dune edited") << i;
        }
        EXPECT_EQ(shown, 2);
      }
      ClickSection("Home");
      if (!CloseAnswering(*Form, answer)) ASSERT_TRUE(CloseAnswering(*Form, SaveAnswer::No));
      NewWindow();
      Form->LoadCollection(FileName);
      EXPECT_EQ(Row(Form->lvAll, kDuneGuid).EntryCaption(), "Dune edited");
      EXPECT_EQ(Stored(kDuneGuid, "Caption"), "Dune edited");
    }
  }
}

// An entry merely looked at in the quick editor is left as it is in the file when the window
// closes: closing is no edit, and what the editor was filled with (keys the entry does not hold,
// an orientation taken from the row's sizes) is not the user's.
TEST_F(EntrySession, AnEntryOnlyShownIsLeftAsItIsWhenTheWindowCloses) {
  for (const QString& shown : {kDuneGuid, kGoneGuid}) {
    SCOPED_TRACE(shown.toStdString());
    Open();
    SelectRow(shown);
    Form->lvContentsClick();
    const QByteArray before = ReadBytes(FileName);
    ASSERT_FALSE(Form->Document().Modified());
    EXPECT_TRUE(CloseAnswering(*Form, SaveAnswer::No));
    EXPECT_EQ(ReadBytes(FileName), before);
  }
}

// Values longer than a line box usually holds come back whole when the quick editor writes
// the entry back.
TEST_F(EntrySession, LongValuesSurviveTheQuickEditor) {
  const QString caption(40000, QLatin1Char('c')), comment(70000, QLatin1Char('y'));
  {
    TBigIniFile ini(FileName);
    ini.WriteString("Trips_" + kGoneGuid, "Caption", caption);
    ini.WriteString("Trips_" + kGoneGuid, "Comment", comment);
    ini.UpdateFile();
  }
  Start = ReadBytes(FileName);
  Open();
  SelectRow(kGoneGuid);
  Form->lvContentsClick();
  Form->QuickEditorPane().Editor().memDesc->setPlainText("described");
  SelectRow(kDuneGuid);
  Form->lvContentsClick();
  EXPECT_EQ(Stored(kGoneGuid, "Description"), "described");
  EXPECT_EQ(Stored(kGoneGuid, "Caption"), caption);
  EXPECT_EQ(Stored(kGoneGuid, "Comment"), comment);
}

// The entry shown is deleted: the editor lets go of it, and nothing typed afterwards lands on
// another entry.
TEST_F(EntrySession, DeletingTheEntryShownEmptiesTheQuickEditor) {
  Open();
  TQuickEditor* q = &Form->QuickEditorPane().Editor();
  SelectRow(kDuneGuid);
  Form->lvContentsClick();
  q->txtCaption->setText("Pending");
  {
    QuestionAnswers answers({6, 7});
    testsupport::RunNamedCommand(*Form, "actContentDelete");
  }
  ASSERT_EQ(Form->FindEntryRow(Form->lvAll, "Trips", kDuneGuid), -1);
  EXPECT_TRUE(Form->QuickEditorPane().ShownGuid().isEmpty());
  EXPECT_TRUE(q->txtCaption->text().isEmpty());
  EXPECT_FALSE(q->pcQEdit->isEnabled());
  q->txtCaption->setText("Stray");
  SelectRow(kGoneGuid);
  Form->lvContentsClick();
  EXPECT_EQ(Stored(kDuneGuid, "Caption"), "<none>");
  for (const TEntryListView* view : {Form->lvContents, Form->lvAll})
    for (int i = 0; i < view->Items().Count(); ++i) EXPECT_NE(view->Items()[i].EntryCaption(), "Stray");
}

TEST_F(EntrySession, MoveToWithAReplaceRefusedKeepsEachEntryWhereItsFileIs) {
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    PlaceTripFiles(Folder, Elsewhere);
    WriteBytes(Elsewhere + "dune.jpg", "older dune");
    WriteBytes(Elsewhere + "beach.jpg", "older beach");
    Open();
    Form->lvContents->ClearSelection();
    for (int i = 0; i < Form->lvContents->Items().Count(); ++i)
      Form->lvContents->SetSelected(i, Form->lvContents->Items()[i].FileName() != "gone.jpg");
    // dune.jpg comes first: replaced; beach.jpg is kept where it is.
    AnswerChain moved({Choose({Elsewhere}),
                       [](QWidget* box) { testsupport::clickButton(box, "BitBtn1"); },
                       [](QWidget* box) { testsupport::clickButton(box, "BitBtn2"); }});
    testsupport::RunNamedCommand(*Form, "actContentMoveTo");
    ASSERT_EQ(moved.answered(), 3);
    CloseAndReopen(answer);
    ClickSection("Trips");
    EXPECT_EQ(RowNamed(Form->lvContents, "dune.jpg").Folder(), Elsewhere);
    EXPECT_EQ(ReadBytes(Elsewhere + "dune.jpg"), "dune");
    EXPECT_EQ(RowNamed(Form->lvContents, "beach.jpg").Folder(), Folder);
    EXPECT_EQ(ReadBytes(Folder + "beach.jpg"), "beach");
    EXPECT_EQ(ReadBytes(Elsewhere + "beach.jpg"), "older beach");
  }
}

}  // namespace
