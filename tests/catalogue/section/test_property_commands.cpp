/*
 * Runs the section properties and file properties commands with their real dialogs and checks
 * where each value ends up. A callback queued in AnswerChain runs while the dialog is open: it
 * copies what the dialog shows, types into the fields and then confirms or rejects. After the
 * command returns, the tests read the collection file, the settings file and the window's own
 * state. Section properties go to the file at once and leave the document unmodified, while file
 * properties change the document in memory and mark it modified.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "catalogue/document_setup.h"
#include "support/commands.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgedittags.h"
#include "dialogs/dlgfileproperties.h"
#include "dialogs/dlgsectionproperties.h"
#include "shared/bigini.h"
#include "widgets/tagedit.h"

namespace {

using namespace windowtest;

// Fixture with one section, Trips, that has a note and another, Home, that has a rating and a
// folder that does not exist. The recently used categories start as the single name Travel.
class PropertyCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteCollection({"[Trips_Properties_Notes]", "Count=1", "1=first", "",
                     "[Home_Properties]", "AssociatedDir=" + Dir + "gone/", "Rating=4", ""});
    // The lines just added to the file are read back and opened, so the window starts from the
    // same bytes that the file holds.
    OpenCollection(ReadBytes(FileName));
    TBigIniFile settings(Form->FOptions.SettingsFile);
    settings.WriteNumberedList("CategoryMRU", {"Travel"});
    settings.UpdateFile();
  }
  // Opens the settings file anew for each call, so the result is what a command wrote to it and
  // not a copy held by the window.
  QStringList Settings(const char* list) {
    TBigIniFile settings(Form->FOptions.SettingsFile);
    QStringList items;
    settings.ReadNumberedList(list, items);
    return items;
  }
};

TEST_F(PropertyCommands, SectionPropertiesRoundTrip) {
  ClickSection("Home");
  TSectionProperties shown;
  AnswerChain chain({[&](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGNewSectionProperties*>(w);
    ASSERT_NE(dialog, nullptr);
    // Must be read before the fields below are changed, as it stands for what the dialog showed on
    // opening.
    shown = dialog->Values();
    testsupport::child<QListWidget>(dialog, "lbTags")->addItems({"cat", "Dog"});
    // The spaces and the small letter are on purpose. " travel " has to be trimmed and matched
    // with Travel whatever its case, so the list gains no second spelling. The subcategory goes to
    // the same list, which ends as Travel, Cities.
    testsupport::child<QComboBox>(dialog, "cboProp_Category")->setEditText("  travel ");
    testsupport::child<QComboBox>(dialog, "cboProp_SubCategory")->setEditText(" Cities ");
    testsupport::setField(dialog, "txtProp_Summary", "A summary");
    testsupport::child<QPlainTextEdit>(dialog, "memProp_Notes")->setPlainText("one\ntwo");
    testsupport::clickButton(dialog, "btnOK");
  }});
  testsupport::RunNamedCommand(*Form, "actSectionProperties");
  // An ASSERT, because shown stays at its defaults if the dialog never opened and the checks below
  // would then mislead.
  ASSERT_EQ(chain.answered(), 1);
  EXPECT_EQ(shown.Title, QString("Home"));
  EXPECT_EQ(shown.Rating, 4);
  EXPECT_EQ(shown.AssociatedDir, QString()) << "a folder that is gone shows empty";
  EXPECT_EQ(shown.CategoryRows, QStringList{"Travel"});

  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Home_Properties", "Tags", ""), QString("cat,Dog"));
  // The default "?" tells a key that is missing from one stored empty. The folder that is gone
  // showed as empty, and confirming the dialog stored it that way.
  EXPECT_EQ(ini.ReadString("Home_Properties", "AssociatedDir", "?"), QString());
  EXPECT_EQ(ini.ReadString("Home_Properties", "Summary", ""), QString("A summary"));
  // The rating was not touched in the dialog, so it must come through the round trip as it was.
  EXPECT_EQ(ini.ReadInteger("Home_Properties", "Rating", 0), 4);
  QStringList notes, cloud;
  ini.ReadNumberedList("Home_Properties_Notes", notes);
  EXPECT_EQ(notes, (QStringList{"one", "two"}));
  ini.ReadNumberedList("TagCloud", cloud);
  // The section keeps the tags as typed, "cat,Dog", while the tag cloud and the window's global
  // list hold them in capitals.
  EXPECT_TRUE(cloud.contains("CAT") && cloud.contains("DOG"));
  EXPECT_TRUE(Form->FGlobalTags.contains("CAT") && Form->FGlobalTags.contains("DOG"));
  EXPECT_EQ(Settings("CategoryMRU"), (QStringList{"Travel", "Cities"}));
  EXPECT_FALSE(Form->Document().Modified());
}

TEST_F(PropertyCommands, SectionPropertiesCancelledWritesNothing) {
  ClickSection("Trips");
  // Read after the click, so that a change made by selecting the section could not be blamed on
  // the dialog.
  const QByteArray before = ReadBytes(FileName);
  TSectionProperties shown;
  AnswerChain chain({[&](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGNewSectionProperties*>(w);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->Values();
    dialog->reject();
  }});
  testsupport::RunNamedCommand(*Form, "actSectionProperties");
  // Shows that the dialog was filled from the collection before it was rejected, so the unchanged
  // file is not due to a command that did nothing.
  EXPECT_EQ(shown.Notes, QStringList{"first"});
  EXPECT_EQ(ReadBytes(FileName), before);
}

TEST_F(PropertyCommands, SectionPropertiesWithNotesClearedKeepAnEmptyNotesList) {
  // Kept as a named answer that empties the notes and confirms, leaving every other field as the
  // dialog filled it.
  const auto clearNotes = [](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGNewSectionProperties*>(w);
    ASSERT_NE(dialog, nullptr);
    testsupport::child<QPlainTextEdit>(dialog, "memProp_Notes")->clear();
    testsupport::clickButton(dialog, "btnOK");
  };
  ClickSection("Trips");
  {
    AnswerChain chain({clearNotes});
    testsupport::RunNamedCommand(*Form, "actSectionProperties");
    ASSERT_EQ(chain.answered(), 1);
  }
  const auto notesSection = [this] {
    TBigIniFile ini(FileName);
    QStringList lines;
    // Reads the raw key=value lines instead of the numbered list. A leftover "1=first" beside
    // Count=0 would show here.
    ini.ReadSectionValues("Trips_Properties_Notes", lines);
    return lines;
  };
  EXPECT_EQ(notesSection(), QStringList{"Count=0"});
  EXPECT_FALSE(Form->Document().Modified()) << "written at once";

  // Closed and opened again from the file alone, the section shows no notes.
  EXPECT_TRUE(Form->close());
  NewWindow();
  Form->LoadCollection(FileName);
  ClickSection("Trips");
  TSectionProperties shown;
  AnswerChain chain({[&](QWidget* w) {
    shown = qobject_cast<TfrmDLGNewSectionProperties*>(w)->Values();
    qobject_cast<QDialog*>(w)->reject();
  }});
  testsupport::RunNamedCommand(*Form, "actSectionProperties");
  EXPECT_EQ(chain.answered(), 1);
  EXPECT_TRUE(shown.Notes.isEmpty());
  // Opening the dialog and rejecting it leaves the empty list as it was.
  EXPECT_EQ(notesSection(), QStringList{"Count=0"});
}

// Started from its action, the command is running when the button is clicked: the global
// tags editor must open all the same, and the tag it adds reaches the suite-wide list.
TEST_F(PropertyCommands, SectionPropertiesGlobalTagsButtonOpensTheEditorFromInsideTheCommand) {
  ClickSection("Trips");
  bool editorOpened = false;
  AnswerChain chain({[&](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGNewSectionProperties*>(w);
    ASSERT_NE(dialog, nullptr);
    // Must exist before the button is clicked. The click opens a second modal dialog inside the
    // first and returns after that one has closed, so there is no later moment to answer it.
    testsupport::ModalAnswer tags([&](QWidget* t) {
      auto* list = qobject_cast<TfrmDLGEditTags*>(t);
      ASSERT_NE(list, nullptr) << t->metaObject()->className();
      editorOpened = true;
      list->findChild<TTagEdit*>("txtTag")->setText("WORLDWIDE");
      list->findChild<QToolButton*>("btnAdd")->click();
      list->findChild<QPushButton*>("btnOK")->click();
    });
    testsupport::child<QToolButton>(dialog, "ToolButton8")->click();
    EXPECT_TRUE(tags.answered());
    EXPECT_TRUE(dialog->Values().GlobalTags.contains("WORLDWIDE")) << "the picker offers it";
    // The section dialog is rejected, yet the new tag stays in the global list: the editor's own
    // OK has already settled it.
    dialog->reject();
  }});
  Form->action("actSectionProperties")->trigger();
  ASSERT_EQ(chain.answered(), 1);
  EXPECT_TRUE(editorOpened);
  EXPECT_TRUE(Form->FGlobalTags.contains("WORLDWIDE"));
}

TEST_F(PropertyCommands, FilePropertiesDefaultsFilterAndLists) {
  const QString licence = Dir + "licence.txt", gone = Dir + "gone.txt";
  // Makes the one licence file that exists; gone.txt is named in the list but never created.
  WriteBytes(licence, "MIT");
  {
    TBigIniFile settings(Form->FOptions.SettingsFile);
    settings.WriteNumberedList("LicenseMRU", {licence, gone});
    settings.UpdateFile();
  }
  // Title and author are emptied so that the dialog has to offer its defaults for them.
  SetUpProperties(*Form, [](rProperties& p) {
    p.Title.clear();
    p.Author.clear();
  });
  const struct {
    const char* typed;
    const char* stored;
  } filters[] = {{"*.png;*.jpg", " .png .jpg "}, {"   ", nullptr}};
  // "*.png;*.jpg" is stored as " .png .jpg ", with the stars and semicolons gone and a space
  // around each ending. A filter of blanks falls back to the variant's own file types, which the
  // null in the table stands for.
  for (const auto& f : filters) {
    TFileProperties shown;
    AnswerChain chain({[&](QWidget* w) {
      auto* dialog = qobject_cast<TfrmDLGNewFileProperties*>(w);
      ASSERT_NE(dialog, nullptr);
      shown = dialog->Values();
      testsupport::child<QLineEdit>(dialog, "txtScanFilter")->setText(f.typed);
      testsupport::child<QComboBox>(dialog, "cboCategory")->setEditText(" travel ");
      testsupport::clickButton(dialog, "btnOK");
    }});
    // The round before left the document modified. Clearing the mark makes the check at the end of
    // each round depend on that round alone.
    Form->Document().MarkUnmodified();
    testsupport::RunNamedCommand(*Form, "actFileProperties");
    ASSERT_EQ(chain.answered(), 1);
    EXPECT_EQ(shown.Title, QString("trip"));
    EXPECT_FALSE(shown.Author.isEmpty());
    EXPECT_EQ(Form->Document().Properties().Title, QString("trip"));
    EXPECT_EQ(Form->Document().Properties().Options.FileTypes,
              f.stored ? QString(f.stored) : TheVariant().FileTypes);
    EXPECT_TRUE(Form->Document().Modified());
  }
  // Both rounds typed " travel " and the list still has one entry, in its first spelling.
  EXPECT_EQ(Settings("CategoryMRU"), QStringList{"Travel"});
  // The licence whose file does not exist has been dropped from the list.
  EXPECT_EQ(Settings("LicenseMRU"), QStringList{licence});
}

// After a new file there is no file name, so the command stops at the warning. No answer is queued
// for the properties dialog because it must not open.
TEST_F(PropertyCommands, FilePropertiesNeedAnOpenCollection) {
  testsupport::RunNamedCommand(*Form, "actFileNew");
  QString text;
  AnswerChain chain({Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actFileProperties");
  EXPECT_EQ(text, QString("Must have an active filename!"));
}

}  // namespace
