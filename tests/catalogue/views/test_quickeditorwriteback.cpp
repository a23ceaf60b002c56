// The quick editor's edit on every road away from its entry: the automatic save, the keyboard,
// a command that removes entries, and the commands that replace or close the collection. And
// the buttons that hand over to commands which may not be built.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgneweditor.h"
#include "support/commands.h"
#include "collection/entryrow.h"
#include "shared/bigini.h"
#include "widgets/guard.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

using namespace windowtest;

namespace {

class EditorWriteBack : public WindowTest {
 protected:
  // The trip collection with its "Trips" section shown: dune, beach, gone in that order.
  void Open(bool showTrips = true) {
    WriteCollection(showTrips ? QStringList{"[Settings]", "LastSection=0", ""} : QStringList{});
    Form->LoadCollection(FileName);
    ASSERT_EQ(Form->Document().FileName(), FileName);
    Q = &Form->QuickEditorPane().Editor();
  }
  void ClickRow(const QString& guid) {
    Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", guid));
    Form->lvContentsClick();
  }
  QString Stored(const QString& guid, const QString& key) const {
    TBigIniFile ini(FileName);
    return ini.ReadString("Trips_" + guid, key, "<none>");
  }
  QString Caption(const QString& guid) const {
    return Row(Form->lvContents, guid).EntryCaption();
  }
  void ShowActive() {
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  TQuickEditor* Q = nullptr;
};

TEST_F(EditorWriteBack, AutoSaveTakesWhatIsTypedAndTypingGoesOn) {
  Open();
  ShowActive();
  ClickRow(kDuneGuid);
  Q->pcQEdit->setCurrentIndex(1);
  Q->txtCaption->clear();
  Q->txtCaption->setFocus();
  QTest::keyClicks(Q->txtCaption, "Dune at");
  Form->FOptions.EnableAutoSave = true;
  Form->Document().NoteEntryChanged();

  Form->tmrAutoSaveTimer();
  ASSERT_TRUE(Form->StatusText().startsWith("Auto Saved")) << Form->StatusText().toStdString();
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Stored(kDuneGuid, "Caption"), "Dune at");
  // The editor still shows the entry, can still be typed into, and has kept the focus.
  EXPECT_EQ(Q->txtCaption->text(), "Dune at");
  EXPECT_TRUE(Q->txtCaption->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Q->txtCaption);

  QTest::keyClicks(Q->txtCaption, " noon");
  ClickRow(kGoneGuid);
  EXPECT_EQ(Caption(kDuneGuid), "Dune at noon");
  EXPECT_EQ(Stored(kDuneGuid, "Caption"), "Dune at noon");
}

// Save, the automatic save and leaving the section write back only what was typed into the
// quick editor: the keys only the editors write stay away from an entry that does not hold
// them (dune has none, and the editor was filled with an orientation taken from the row's
// sizes), whether nothing was typed or only a caption and a comment; what was typed reaches the
// file, and a window opened on the file alone shows it.
TEST_F(EditorWriteBack, SaveAutoSaveAndLeavingTheSectionWriteOnlyWhatWasTyped) {
  const struct {
    const char* name;
    std::function<void()> leave;
  } roads[] = {
      {"Save", [this] { testsupport::RunNamedCommand(*Form, "actFileSave"); }},
      {"auto save",
       [this] {
         Form->FOptions.EnableAutoSave = true;
         Form->Document().NoteEntryChanged();
         Form->tmrAutoSaveTimer();
         EXPECT_TRUE(Form->StatusText().startsWith("Auto Saved")) << Form->StatusText().toStdString();
       }},
      {"another section", [this] { ClickSection("Home"); }},
  };
  for (const auto& road : roads) {
    for (const bool typed : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (typed ? ", typed" : ", only shown"));
      NewWindow();
      Open();
      ClickRow(kDuneGuid);
      if (typed) {
        Q->txtCaption->setText(road.name);
        Q->txtComment->setText("typed comment");
      }
      road.leave();
      for (const char* key : {"Orientation", "Featured", "Keywords", "ColorKey", "Muravo_Overide", "Muravo_Style"})
        EXPECT_EQ(Stored(kDuneGuid, key).toStdString(), "<none>") << key;
      EXPECT_EQ(Stored(kDuneGuid, "Comment").toStdString(), typed ? "typed comment" : "<none>");
      EXPECT_EQ(Stored(kDuneGuid, "Caption"), typed ? road.name : "Dune");
      EXPECT_EQ(Stored(kDuneGuid, "Tags"), "sand,Sun ");
      NewWindow();
      Form->LoadCollection(FileName);
      EXPECT_EQ(Row(Form->lvAll, kDuneGuid).EntryCaption(), typed ? road.name : "Dune");
    }
  }
}

TEST_F(EditorWriteBack, KeyboardMovesTheEditorWithTheCurrentRow) {
  Open();
  ShowActive();
  ClickRow(kDuneGuid);
  Q->txtComment->setText("left by keys");
  Form->lvContents->setFocus();
  const int dune = Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid);
  ASSERT_LT(dune + 1, Form->lvContents->Items().Count());

  QTest::keyClick(Form->lvContents, Qt::Key_Down);
  const int now = Form->SelectedRow(Form->lvContents);
  ASSERT_EQ(now, dune + 1);
  EXPECT_EQ(Form->QuickEditorPane().ShownGuid(), Form->lvContents->Items()[now].GUID());
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), now);
  EXPECT_TRUE(Q->pcQEdit->isEnabled());
  EXPECT_EQ(Stored(kDuneGuid, "Comment"), "left by keys");

  // A key that does not move the row leaves the editor and what is typed in it alone.
  Q->txtComment->setText("still typing");
  QTest::keyClick(Form->lvContents, Qt::Key_Shift);
  EXPECT_EQ(Q->txtComment->text(), "still typing");
}

TEST_F(EditorWriteBack, APendingEditReachesItsEntryBeforeTheCollectionIsReplacedOrClosed) {
  const QString other = Path("other" + TheVariant().CollectionDefaultExt);
  WriteBytes(other, kTwoSections);
  const struct {
    const char* name;
    std::function<void()> leave;
  } roads[] = {
      {"New", [this] { testsupport::RunNamedCommand(*Form, "actFileNew"); }},
      {"Open", [&] {
         AnswerChain answers({Choose({other})});
         testsupport::RunNamedCommand(*Form, "actFileOpen");
       }},
      {"recent list", [&] {
         TCommandContext context(*Form);
         OpenRecentCollection(context, other);
       }},
      {"favourites", [&] {
         TCommandContext context(*Form);
         OpenFavouriteCollection(context, other);
       }},
      {"closing", [this] { Form->close(); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    NewWindow();
    Open();
    ClickRow(kDuneGuid);
    Q->txtComment->setText(road.name);
    road.leave();
    EXPECT_EQ(Stored(kDuneGuid, "Comment"), road.name);
  }
}

TEST_F(EditorWriteBack, CheckContentExistsKeepsAnEditAndEmptiesTheEditorOfAnEntryThatWent) {
  Open();
  ClickRow(kDuneGuid);
  Q->txtComment->setText("kept");
  QString text;
  {
    AnswerChain answers({Yes(), Warning(&text)});
    testsupport::RunNamedCommand(*Form, "actContentCheckExists");
  }
  ASSERT_EQ(Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid), -1);  // gone.jpg is missing
  EXPECT_EQ(Stored(kDuneGuid, "Comment"), "kept");
  // The editor still shows dune, and a later edit still reaches it.
  EXPECT_TRUE(Q->pcQEdit->isEnabled());
  Q->txtComment->setText("kept twice");
  Form->lvContents->SetItemIndex(Form->lvContents->Items().Count() - 1);
  Form->lvContentsClick();
  EXPECT_EQ(Stored(kDuneGuid, "Comment"), "kept twice");

  NewWindow();
  Open();
  ClickRow(kGoneGuid);
  Q->txtComment->setText("nowhere to go");
  {
    AnswerChain answers({Yes(), Warning(&text)});
    testsupport::RunNamedCommand(*Form, "actContentCheckExists");
  }
  EXPECT_TRUE(Q->txtComment->text().isEmpty());
  EXPECT_FALSE(Q->pcQEdit->isEnabled());
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), -1);
}

// A group edit of the selected entries takes what waits in the quick editor first, so its own
// values win where both set a key and the rest of the edit is kept; the editor then lets go of
// an entry whose values the group edit changed under it, instead of showing them stale and
// dropping whatever is typed next.
TEST_F(EditorWriteBack, APendingEditReachesItsEntryBeforeAGroupEdit) {
  using testsupport::clickButton;
  using testsupport::setField;
  const struct {
    const char* command;
    std::vector<Answer> answers;
    const char* key;  // the key the group edit sets, and what it sets it to
    const char* value;
  } edits[] = {
      {"actContentSetCaption",
       {[](QWidget* d) {
         setField(d, "txtMask", "#FILEBODY# by mask");
         clickButton(d, "btnOK");
       }},
       "Caption", "dune by mask"},
      {"actContentSetFields",
       {[](QWidget* d) {
         for (const char* box : {"chkPublisher", "chkColorKey", "chkSubject"}) setField(d, box, false);
         setField(d, "chkKeywords", true);
         setField(d, "txtKeywords", "by group");
         clickButton(d, "btnOK");
       }},
       "Keywords", "by group"},
      {"actContentSetTags", {[](QWidget* d) { clickButton(d, "btnOK"); }, Yes()}, "Tags", ""},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.command);
    NewWindow();
    Open();
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
    ClickRow(kDuneGuid);
    Q->txtComment->setText("typed first");
    Q->txtKeywords->setEditText("typed keywords");
    Q->txtCaption->setText("typed caption");
    {
      AnswerChain answers(edit.answers);
      testsupport::RunNamedCommand(*Form, edit.command);
      EXPECT_EQ(answers.answered(), static_cast<int>(edit.answers.size()));
    }
    EXPECT_EQ(Stored(kDuneGuid, "Comment"), "typed first");
    EXPECT_EQ(Stored(kDuneGuid, edit.key), edit.value);
    EXPECT_FALSE(Q->pcQEdit->isEnabled());
    EXPECT_TRUE(Q->txtComment->text().isEmpty());
    // Nothing stale goes back into the entry on the next click.
    ClickRow(kGoneGuid);
    EXPECT_EQ(Stored(kDuneGuid, edit.key), edit.value);
    EXPECT_EQ(Stored(kDuneGuid, "Comment"), "typed first");
  }
}

// Rescanning the section shown and sorting the sections reload the rows: the edit waiting in the
// quick editor reaches its entry first, also when no section is shown and the entry came from
// the all-entries view.
TEST_F(EditorWriteBack, APendingEditReachesItsEntryBeforeASectionIsRescannedOrSorted) {
  const struct {
    const char* command;
    bool fromAllView;
  } roads[] = {{"actSectionRescan", false}, {"actSectionSort", true}};
  for (const auto& road : roads) {
    SCOPED_TRACE(road.command);
    NewWindow();
    Open(!road.fromAllView);
    if (road.fromAllView) {
      ASSERT_EQ(Form->SectionViewNode(), nullptr);
      Form->nbList->setCurrentIndex(2);
      Form->lvAll->SetItemIndex(Form->FindEntryRow(Form->lvAll, "Trips", kDuneGuid));
      Form->lvContentsClick();
      Form->tvSections->setCurrentItem(Node("Trips"));
    } else {
      ClickRow(kDuneGuid);
    }
    ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kDuneGuid);
    Q->txtComment->setText(road.command);
    {
      QuestionAnswers answers({6});
      testsupport::RunNamedCommand(*Form, road.command);
      EXPECT_FALSE(answers.Questions().isEmpty());
    }
    EXPECT_EQ(Stored(kDuneGuid, "Comment"), road.command);
    EXPECT_TRUE(Q->txtComment->text().isEmpty());
  }
}

// Deleting a section lets the quick editor go of an entry the section took along; an entry of
// another section, shown from the all-entries view, keeps what was typed for it.
TEST_F(EditorWriteBack, DeletingASectionEmptiesTheEditorOfItsEntryAndKeepsAnotherSectionsEdit) {
  Open();
  ClickRow(kDuneGuid);
  Q->txtComment->setText("gone with Trips");
  {
    QuestionAnswers answers({6});
    testsupport::RunNamedCommand(*Form, "actSectionDelete");
  }
  ASSERT_EQ(Node("Trips"), nullptr);
  EXPECT_TRUE(Form->QuickEditorPane().ShownGuid().isEmpty());
  EXPECT_TRUE(Q->txtComment->text().isEmpty());
  EXPECT_EQ(Stored(kDuneGuid, "Comment"), "<none>");

  NewWindow();
  Open();
  Form->nbList->setCurrentIndex(2);
  Form->lvAll->SetItemIndex(Form->FindEntryRow(Form->lvAll, "Home", kCatGuid));
  Form->lvContentsClick();
  ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kCatGuid);
  Q->txtComment->setText("cat kept");
  Form->tvSections->setCurrentItem(Node("Trips"));  // the section shown
  {
    QuestionAnswers answers({6});
    testsupport::RunNamedCommand(*Form, "actSectionDelete");
  }
  ASSERT_EQ(Node("Trips"), nullptr);
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Home_" + kCatGuid, "Comment", "<none>"), "cat kept");
}

// The entry editor opens on what the quick editor holds for the entry, not on the values it had
// before the edit began; the edit reaches the entry even when the editor is cancelled.
TEST_F(EditorWriteBack, TheEntryEditorOpensOnThePendingEdit) {
  Open();
  ClickRow(kDuneGuid);
  Q->txtCaption->setText("typed caption");
  QString shown;
  {
    // Any box before the editor (a warning about the picture) is closed.
    testsupport::AnswerEvery answers([&shown](QWidget* w) {
      if (!qobject_cast<TfrmDLGNewEditor*>(w)) return qobject_cast<QDialog*>(w)->reject();
      shown = testsupport::child<QLineEdit>(w, "txtCaption")->text();
      testsupport::clickButton(w, "btnCancel");
    });
    testsupport::RunNamedCommand(*Form, "actContentEdit");
  }
  EXPECT_EQ(shown, "typed caption");
  EXPECT_EQ(Stored(kDuneGuid, "Caption"), "typed caption");
}

// After the entry editor the quick editor shows the entry again: its save button writes what is
// typed there, although nothing is remembered for the next click.
TEST_F(EditorWriteBack, TheSaveButtonWritesTheEntryShownAfterTheEntryEditor) {
  Open();
  ClickRow(kDuneGuid);
  {
    testsupport::AnswerEvery answers([](QWidget* w) {
      if (!qobject_cast<TfrmDLGNewEditor*>(w)) return qobject_cast<QDialog*>(w)->reject();
      testsupport::clickButton(w, "btnOK");
    });
    testsupport::RunNamedCommand(*Form, "actContentEdit");
  }
  ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kDuneGuid);
  ASSERT_TRUE(Q->pcQEdit->isEnabled());
  Q->txtComment->setText("saved by the button");
  Q->btnQSave->click();
  EXPECT_EQ(Stored(kDuneGuid, "Comment"), "saved by the button");
}

TEST_F(WindowTest, HandOverButtonsAreUsableExactlyWhenTheirCommandIsBuilt) {
  TQuickEditor* q = &Form->QuickEditorPane().Editor();
  const struct {
    QToolButton* button;
    const char* command;
  } buttons[] = {{q->btnFavToggle, "actContentFav"},
                 {q->btnEditTags, "actFileEditTagCloud"},
                 {q->btEditGlobalTags, "actApplicationTags"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.command);
    QAction* command = Form->action(b.command);
    ASSERT_NE(command, nullptr);
    // Only the button's own state counts: the pane around it is off while no row is shown.
    QWidget* around = b.button->parentWidget();
    if (!IsBound(command)) {
      EXPECT_FALSE(b.button->isEnabledTo(around));
      BindGuarded(command, "test", [] {});
    }
    EXPECT_TRUE(b.button->isEnabledTo(around));
  }
}

}  // namespace
