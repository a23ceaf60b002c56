// The entry editor command on an open collection: what it hands the editor, what it writes
// back after OK, that Cancel changes nothing, and that the file is written once.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgedittags.h"
#include "dialogs/dlgneweditor.h"
#include "dialogs/linememo.h"
#include "shared/bigini.h"
#include "support/commands.h"
#include "support/replacecounter.h"
#include "widgets/fitimage.h"
#include "widgets/tagedit.h"

namespace {

using namespace windowtest;
using testsupport::TReplaceCounter;

// Runs the edit command on entries of the Trips section, once for each program variant. V() holds
// what differs: without PicturePreview the program cannot compute a missing orientation, so a
// warning comes before the editor. The tests therefore build their list of dialog answers to match
// the variant. Checks of stored values go through Key and TagCloud, which open the collection file
// anew instead of asking the form.
class EntryEditorCommand : public EachVariant<> {
 protected:
  void SetUp() override {
    EachVariant<>::SetUp();
    // dune.jpg becomes a real picture, higher than wide.
    ASSERT_TRUE(QImage(6, 9, QImage::Format_RGB32).save(Folder + "pics/dune.jpg", "PNG"));
    WriteCollection();
    Form->LoadCollection(FileName);
    ClickSection("Trips");
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  }
  // Shows the section view with only this entry selected.
  void Select(const QString& guid) {
    Form->nbList->setCurrentIndex(0);
    Form->lvContents->ClearSelection();
    // The row is looked up by section and GUID, so the tests do not depend on the order of the
    // rows.
    const int index = TfrmMain::FindEntryRow(Form->lvContents, "Trips", guid);
    // Selected rows and the current row are separate states of the view, so both are put on the
    // entry.
    Form->lvContents->SetSelected(index, true);
    Form->lvContents->SetItemIndex(index);
  }
  QString Key(const QString& guid, const char* key) const {
    TBigIniFile ini(FileName);
    return ini.ReadString("Trips_" + guid, key, "<none>");
  }
  QStringList TagCloud() const {
    TBigIniFile ini(FileName);
    QStringList list;
    ini.ReadNumberedList("TagCloud", list);
    return list;
  }
  // Answers the entry editor: `edit` works on it, then OK or Cancel.
  static Answer Editor(std::function<void(TfrmDLGNewEditor*)> edit, bool ok) {
    return [edit, ok](QWidget* w) {
      auto* editor = qobject_cast<TfrmDLGNewEditor*>(w);
      ASSERT_NE(editor, nullptr) << "expected the entry editor, got " << w->metaObject()->className();
      edit(editor);
      (ok ? testsupport::child<QPushButton>(editor, "btnOK") : testsupport::child<QPushButton>(editor, "btnCancel"))->click();
    };
  }
  // The warnings expected before the editor opens, each closed and its text kept.
  std::vector<Answer> Warnings(int count, QStringList* texts) {
    std::vector<Answer> answers;
    for (int i = 0; i < count; ++i)
      answers.push_back([texts](QWidget* w) {
        QString text;
        // Warning(&text) only builds an answer. Calling it on the box at once fills `text` before
        // the next line uses it.
        Warning(&text)(w);
        *texts << w->windowTitle() + ": " + text;
      });
    return answers;
  }
};

TEST_P(EntryEditorCommand, OkWritesTheEditedEntryIntoTheRowsTheFileAndTheTagListsOnce) {
  Select(kDuneGuid);
  TEntryEditorValues shown;
  QString caption;
  QSize picture;
  std::vector<Answer> answers;
  QStringList warnings;
  // The movie program has no picture to compute the missing orientation from.
  if (!V().PicturePreview) answers = Warnings(1, &warnings);
  // Answers are used in order, so the editor's comes after the warning's, as the dialogs do.
  answers.push_back(Editor(
      [&](TfrmDLGNewEditor* editor) {
        // Taken before the fields are changed below, so `shown` is what the command handed over
        // and not what the test typed.
        shown = editor->Values();
        caption = editor->windowTitle();
        picture = testsupport::child<TFitImage>(editor, "imgPreview")->Picture().size();
        testsupport::child<QLineEdit>(editor, "txtCaption")->setText("Dune at dusk");
        testsupport::child<TTagEdit>(editor, "txtTag")->setText("dusk");
        // The typed tag joins the entry's tags through this button. "dusk" is stored as DUSK,
        // while the older "sand" and "Sun" keep their case.
        testsupport::child<QToolButton>(editor, "ToolButton2")->click();
        testsupport::child<QScrollBar>(editor, "sbRating")->setValue(9);
        testsupport::child<QLineEdit>(editor, "txtKeywords")->setText("desert");
        testsupport::child<TLineMemo>(editor, "memComment")->setPlainText("two\nlines");
      },
      true));
  // Counting starts after the collection was opened and the row selected, so the single write
  // expected below is the command's own. The entry and the tag cloud must share it.
  TReplaceCounter writes(Folder, QFileInfo(FileName).fileName());
  AnswerChain chain(answers);
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  // Stops here if a dialog stayed away; otherwise the checks below would compare values that were
  // never filled in.
  ASSERT_EQ(chain.answered(), int(answers.size()));
  EXPECT_EQ(writes.Count(), 1);

  // The size in the title comes from the entry: it says 6,400 by 480 although the picture on disk
  // is 6 by 9.
  EXPECT_EQ(caption, V().EditCaptionPrefix + "dune.jpg - 6,400pxx480px - 0123456789abcdef0123456789abcdef");
  EXPECT_EQ(shown.GUID, kDuneGuid);
  EXPECT_EQ(shown.Caption, "Dune");
  EXPECT_EQ(shown.Publisher, "Me");
  EXPECT_EQ(shown.Rating, 5);
  EXPECT_EQ(shown.Tags, QStringList({"sand", "Sun"}));
  if (V().PicturePreview) {
    EXPECT_EQ(picture, QSize(6, 9));
    // The picture is 6 wide and 9 high, which gives 1. The wide size stored with the entry plays
    // no part.
    EXPECT_EQ(shown.Orientation, 1) << "computed from the picture";
    EXPECT_TRUE(warnings.isEmpty());
  } else {
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(shown.Orientation, 0);
    EXPECT_EQ(warnings, QStringList({"Pictavo: No Image Loaded, unable to calculate!"}));
  }

  EXPECT_EQ(Key(kDuneGuid, "Caption"), "Dune at dusk");
  EXPECT_EQ(Key(kDuneGuid, "Rating"), "9");
  EXPECT_EQ(Key(kDuneGuid, "Tags"), "sand,Sun,DUSK,");
  EXPECT_EQ(Key(kDuneGuid, "Keywords"), "desert");
  EXPECT_EQ(Key(kDuneGuid, "Comment"), "two lines") << "a memo's lines never split the file's line";
  // The computed orientation is stored by OK although the test never touched that field. Without a
  // preview the 0 that was shown is stored.
  EXPECT_EQ(Key(kDuneGuid, "Orientation"), V().PicturePreview ? "1" : "0");
  EXPECT_EQ(Key(kDuneGuid, "Featured"), "");
  EXPECT_EQ(Key(kDuneGuid, "Muravo_Overide"), "0");
  // The file and the open document must agree, or a later save could bring back the old cloud.
  EXPECT_EQ(TagCloud(), Form->Document().TagCloud());
  // The cloud and the global list hold tags in capitals, whatever case the entry itself uses: its
  // "Sun" is SUN here.
  for (const char* tag : {"SAND", "SUN", "DUSK"}) EXPECT_TRUE(Form->Document().TagCloud().contains(tag)) << tag;
  for (const char* tag : {"SAND", "SUN", "DUSK", "SEA"})
    EXPECT_TRUE(Form->FGlobalTags.contains(tag)) << tag;
  // Both views list the entry, so both rows must follow the edit. SubItems[5] is the caption and
  // SubItems[7] the tag list as stored, with its closing comma.
  for (TEntryListView* view : {Form->lvContents, Form->lvAll}) {
    EXPECT_EQ(Row(view, kDuneGuid).SubItems[5], "Dune at dusk");
    EXPECT_EQ(Row(view, kDuneGuid).SubItems[7], "sand,Sun,DUSK,");
  }
  // The quick editor shows the row again, its row position reset (only what is typed from now
  // on is written back).
  EXPECT_EQ(Form->QuickEditorPane().Editor().txtCaption->text(), "Dune at dusk");
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), -1);
}

TEST_P(EntryEditorCommand, CancelChangesNothingButKeepsTheGuidMadeBeforeTheEditorOpened) {
  {
    TBigIniFile ini(FileName);
    ini.DeleteKey("Trips_" + kDuneGuid, "GUID");
    // With an orientation already stored there is nothing to compute, so no warning comes up in
    // either variant and the chain needs just the editor's answer.
    ini.WriteInteger("Trips_" + kDuneGuid, "Orientation", 2);
  }
  Select(kDuneGuid);
  const QStringList cloud = TagCloud();
  QString guidOnDisk, shownGuid;
  AnswerChain chain({Editor(
      [&](TfrmDLGNewEditor* editor) {
        // Read while the editor is still open, which proves that the GUID was written back before
        // it and not on closing.
        guidOnDisk = Key(kDuneGuid, "GUID");
        shownGuid = testsupport::child<QLineEdit>(editor, "txtGUID")->text();
        EXPECT_EQ(testsupport::child<QComboBox>(editor, "cboOrientation")->currentIndex(), 2);
        testsupport::child<QLineEdit>(editor, "txtCaption")->setText("Not kept");
        // The tags are removed in the dialog only. After Cancel the rows and the cloud must still
        // have them.
        testsupport::child<QListWidget>(editor, "lbTags")->clear();
      },
      false)});
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  ASSERT_EQ(chain.answered(), 1);
  EXPECT_EQ(guidOnDisk, kDuneGuid) << "written before the editor showed";
  EXPECT_EQ(shownGuid, kDuneGuid);
  EXPECT_EQ(Key(kDuneGuid, "GUID"), kDuneGuid);
  EXPECT_EQ(Key(kDuneGuid, "Caption"), "Dune");
  EXPECT_EQ(Key(kDuneGuid, "Orientation"), "2");
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems[5], "Dune");
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[7], Row(Form->lvAll, kDuneGuid).SubItems[7]);
  // The comparison above would also hold if both views had lost their tags, so the list must not
  // be empty either.
  EXPECT_FALSE(Row(Form->lvContents, kDuneGuid).SubItems[7].isEmpty());
  EXPECT_EQ(TagCloud(), cloud);
}

TEST_P(EntryEditorCommand, AMissingFileIsReportedAndTheOrientationIsStoredAsShown) {
  Select(kGoneGuid);
  QStringList warnings;
  // With a preview the missing file is reported first and the failed calculation second. Without
  // one, only the calculation is reported.
  std::vector<Answer> answers = Warnings(V().PicturePreview ? 2 : 1, &warnings);
  answers.push_back(Editor([](TfrmDLGNewEditor*) {}, true));
  AnswerChain chain(answers);
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  ASSERT_EQ(chain.answered(), int(answers.size()));
  QStringList want = {"Pictavo: No Image Loaded, unable to calculate!"};
  if (V().PicturePreview) want.prepend(V().Title + ": That file is missing!");
  EXPECT_EQ(warnings, want);
  EXPECT_EQ(Key(kGoneGuid, "Orientation"), "0");
}

TEST_P(EntryEditorCommand, TheGlobalTagsButtonEditsTheSuiteWideListAndNotTheEntry) {
  Select(kDuneGuid);
  std::vector<Answer> answers;
  QStringList warnings;
  if (!V().PicturePreview) answers = Warnings(1, &warnings);
  answers.push_back(Editor(
      [&](TfrmDLGNewEditor* editor) {
        // This answer has to be in place before the button is clicked, because the tag dialog
        // opens on top of the running entry editor and the click returns only once it is closed.
        testsupport::ModalAnswer tags([](QWidget* w) {
          auto* list = qobject_cast<TfrmDLGEditTags*>(w);
          ASSERT_NE(list, nullptr) << w->metaObject()->className();
          list->findChild<TTagEdit*>("txtTag")->setText("GLOBAL ONE");
          list->findChild<QToolButton*>("btnAdd")->click();
          list->findChild<QPushButton*>("btnOK")->click();
        });
        testsupport::child<QToolButton>(editor, "ToolButton9")->click();
        EXPECT_TRUE(tags.answered());
        EXPECT_EQ(editor->Values().Tags, QStringList({"sand", "Sun"}));
        // The open editor takes up the new global tag at once, without being opened again.
        EXPECT_TRUE(editor->Values().GlobalTags.contains("GLOBAL ONE")) << "the picker offers it";
      },
      false));
  AnswerChain chain(answers);
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  ASSERT_EQ(chain.answered(), int(answers.size()));
  // The entry editor was cancelled, yet the tag stays: the global list is settled by OK in its own
  // dialog.
  EXPECT_TRUE(Form->FGlobalTags.contains("GLOBAL ONE"));
}

// The row's sizes say wider than high, the picture higher than wide: shown in the quick editor
// first, the entry still reaches the editor without an orientation, which is then computed from
// the picture (or reported missing), and Cancel leaves the entry without one.
TEST_P(EntryEditorCommand, TheQuickEditorShowingTheEntryWritesNothingBeforeTheEditorOpens) {
  Select(kDuneGuid);
  // Selecting the row does not fill the quick editor in this test; the click handler does, and the
  // next line makes sure of it.
  Form->lvContentsClick();
  ASSERT_EQ(Form->QuickEditorPane().ShownGuid(), kDuneGuid);
  std::vector<Answer> answers;
  QStringList warnings;
  if (!V().PicturePreview) answers = Warnings(1, &warnings);
  // Starts at a value that is neither 0 nor 1, so an editor that never opened cannot pass for a
  // computed orientation.
  int orientation = -1;
  answers.push_back(Editor([&](TfrmDLGNewEditor* editor) { orientation = editor->Values().Orientation; }, false));
  AnswerChain chain(answers);
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  ASSERT_EQ(chain.answered(), int(answers.size()));
  if (V().PicturePreview) {
    EXPECT_EQ(orientation, 1) << "computed from the picture";
  } else {
    EXPECT_EQ(warnings, QStringList({"Pictavo: No Image Loaded, unable to calculate!"}));
  }
  // The key is still missing, so neither showing the entry in the quick editor nor the cancelled
  // command stored an orientation.
  EXPECT_EQ(Key(kDuneGuid, "Orientation"), "<none>");
}

TEST_P(EntryEditorCommand, NothingOpensWithoutASelectedRow) {
  Form->lvContents->ClearSelection();
  // Expected to stay unused. If a dialog did open, it would be rejected here instead of blocking
  // the test.
  testsupport::ModalAnswer none([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, 300);
  testsupport::RunNamedCommand(*Form, "actContentEdit");
  EXPECT_FALSE(none.answered());
}

// TEST_P bodies are only patterns; this line turns them into tests, one set for each variant.
INSTANTIATE_FOR_EACH_VARIANT(EntryEditorCommand);

}  // namespace
