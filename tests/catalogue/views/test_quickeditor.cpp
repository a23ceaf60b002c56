// The quick-editor pane on its own: filling, reading back, emptying, and the tag box rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "catalogue/views/quickeditor.h"
#include "collection/entryrow.h"
#include "widgets/entrylist.h"

namespace {

// Builds the pane as its owner does: the three shared drop-downs are made outside and handed in.
// The pane becomes their ancestor, so Qt deletes them with it and the fixture must not.
class QuickEditorPane : public ::testing::Test {
 protected:
  QuickEditorPane()
      : Publisher(new QComboBox), Subject(new QComboBox), Keywords(new QComboBox),
        Pane(Publisher, Subject, Keywords) {
    // Editable, so that a drop-down can also hold text that is not among its items, as the round
    // trip with an unlisted publisher needs.
    for (QComboBox* combo : {Publisher, Subject, Keywords}) {
      combo->setEditable(true);
      combo->addItems({"Listed one", "Listed two"});
    }
  }

  // These are the tags as the pane reads them, already trimmed and without blanks, not the raw
  // texts of the list's items.
  QStringList Rows() const { return Pane.TagRows(); }

  // Fills the list directly, past the rules that the pane applies when it adds tags. Tests can
  // thus start from rows in mixed case, with blanks around them or with commas inside.
  void SetRows(const QStringList& rows) {
    Pane.lbTags->clear();
    Pane.lbTags->addItems(rows);
  }

  // The pointers are declared before Pane because members are initialised in this order; placed
  // after it, they would be passed to its constructor before they had a value.
  QComboBox* Publisher;
  QComboBox* Subject;
  QComboBox* Keywords;
  TQuickEditor Pane;
};

TEST_F(QuickEditorPane, ControlsCarryTheirNamesAndTheSharedDropDownsSitOnThePages) {
  for (const char* name :
       {"btnQSave", "btnFavToggle", "btnCloseQEdit", "pcQEdit", "imgPreview", "txtGUID",
        "btnGetGUID", "txtCaption", "sbRating", "stRating", "memDesc", "cboColorKey",
        "txtComment", "cboOrientation", "btnCalcOrientation", "chkStyleOveride", "pnlStyle",
        "cboForceMode", "lbTags", "txtTag", "btnAdd", "btnDelete", "btnEdit", "btnTagEditor",
        "btnEditTags", "btEditGlobalTags"})
    EXPECT_NE(Pane.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_TRUE(Pane.isAncestorOf(Publisher));
  EXPECT_TRUE(Pane.isAncestorOf(Subject));
  EXPECT_TRUE(Pane.isAncestorOf(Keywords));
  EXPECT_EQ(Publisher->count(), 2);  // the list the main window filled is kept

  QStringList pages;
  for (int i = 0; i < Pane.pcQEdit->count(); ++i) pages << Pane.pcQEdit->tabText(i);
  EXPECT_EQ(pages, QStringList({"Preview", "Simple", "Advanced", "Muravo", "Tags"}));
  EXPECT_EQ(Pane.cboOrientation->count(), 3);
  // Orientation and ForceMode travel through TQuickEditData as numbers, so the position of an item
  // in its drop-down carries meaning and must not shift.
  EXPECT_EQ(Pane.cboForceMode->itemText(4), "Best Fit");
  EXPECT_EQ(Pane.cboColorKey->itemText(5), "Yellow");
}

// Values are picked to reveal a lossy path: a publisher missing from the list, tags in mixed case
// that must not be capitalised on the way, and numbers other than the defaults. The rating label
// and the style panel are checked too, since Fill has to bring them along.
TEST_F(QuickEditorPane, FillThenReadGivesTheSameValues) {
  TQuickEditData data;
  data.GUID = "{11111111-1111-1111-1111-111111111111}";
  data.Caption = "Dune";
  data.Publisher = "Not in the list";
  data.Rating = 7;
  data.Description = "line one line two";
  data.Tags = {"SAND", "Sun"};
  data.ColorKey = "Mauve";
  data.Featured = "Anna, Bob";
  data.Keywords = "coast";
  data.Comment = "note";
  data.Orientation = 2;
  data.StyleOveride = true;
  data.ForceMode = 4;
  Pane.Fill(data);

  const TQuickEditData back = Pane.Read();
  EXPECT_EQ(back.GUID, data.GUID);
  EXPECT_EQ(back.Caption, data.Caption);
  EXPECT_EQ(back.Publisher, data.Publisher);
  EXPECT_EQ(back.Rating, 7);
  EXPECT_EQ(back.Description, data.Description);
  EXPECT_EQ(back.Tags, data.Tags);
  EXPECT_EQ(back.ColorKey, "Mauve");
  EXPECT_EQ(back.Featured, data.Featured);
  EXPECT_EQ(back.Keywords, data.Keywords);
  EXPECT_EQ(back.Comment, data.Comment);
  EXPECT_EQ(back.Orientation, 2);
  EXPECT_TRUE(back.StyleOveride);
  EXPECT_EQ(back.ForceMode, 4);
  EXPECT_EQ(Pane.stRating->text(), "Rating (7) : ");
  EXPECT_TRUE(Pane.pnlStyle->isEnabled());
}

TEST_F(QuickEditorPane, ClearEmptiesEveryControlAndPicksTheFirstPage) {
  TQuickEditData data;
  data.Caption = "x";
  data.Publisher = "p";
  data.Rating = 3;
  data.Tags = {"A"};
  data.Orientation = 1;
  data.StyleOveride = true;
  data.ForceMode = 2;
  data.ColorKey = "Red";
  Pane.Fill(data);
  // The pending tag and the picture are not part of TQuickEditData, so Read can't show whether
  // they were cleared; they are checked on the controls.
  Pane.txtTag->setText("PENDING");
  Pane.imgPreview->SetPicture(QImage(4, 4, QImage::Format_RGB32));

  // The second turn clears a pane that is already empty, so it adds two things: clearing twice
  // does no harm, and the flag alone decides which page comes to the front.
  for (const bool preview : {true, false}) {
    Pane.Clear(preview);
    const TQuickEditData back = Pane.Read();
    EXPECT_TRUE(back.Caption.isEmpty() && back.Publisher.isEmpty() && back.ColorKey.isEmpty());
    EXPECT_TRUE(back.Tags.isEmpty());
    EXPECT_EQ(back.Rating, 0);
    EXPECT_EQ(back.Orientation, 0);
    EXPECT_FALSE(back.StyleOveride);
    EXPECT_EQ(back.ForceMode, 0);
    EXPECT_FALSE(Pane.pnlStyle->isEnabled());
    EXPECT_TRUE(Pane.txtTag->text().isEmpty());
    EXPECT_FALSE(Pane.imgPreview->HasPicture());
    EXPECT_EQ(Pane.pcQEdit->tabText(Pane.pcQEdit->currentIndex()), preview ? "Preview" : "Simple");
  }
}

TEST_F(QuickEditorPane, RatingCaptionAndStylePanelFollowTheirControls) {
  Pane.sbRating->setValue(9);
  EXPECT_EQ(Pane.stRating->text(), "Rating (9) : ");
  Pane.chkStyleOveride->setChecked(true);
  EXPECT_TRUE(Pane.pnlStyle->isEnabled());
  Pane.chkStyleOveride->setChecked(false);
  EXPECT_FALSE(Pane.pnlStyle->isEnabled());
}

TEST_F(QuickEditorPane, TypedTagsTurnToCapitals) {
  Pane.show();
  Pane.pcQEdit->setCurrentIndex(4);
  Pane.txtTag->setFocus();
  // Key events are sent as if typed, on the visible Tags page with the focus in the box, because
  // the rule under test concerns typing.
  QTest::keyClicks(Pane.txtTag, "sea side");
  EXPECT_EQ(Pane.txtTag->text(), "SEA SIDE");
}

TEST_F(QuickEditorPane, AddTakesATagOnlyWhenNoRowHoldsItIgnoringCase) {
  SetRows({"SAND", "Sun"});
  // Differs from the row "Sun" in case only, so it counts as the same tag. The rows stay as they
  // are, and the refused text is not cleared.
  Pane.txtTag->setText("SUN");
  EXPECT_FALSE(Pane.AddTypedTag());
  EXPECT_EQ(Rows(), QStringList({"SAND", "Sun"}));
  EXPECT_EQ(Pane.txtTag->text(), "SUN");  // left for the user to change

  Pane.txtTag->setText("SEA");
  EXPECT_TRUE(Pane.AddTypedTag());
  EXPECT_EQ(Rows(), QStringList({"SAND", "Sun", "SEA"}));
  EXPECT_TRUE(Pane.txtTag->text().isEmpty());

  Pane.txtTag->setText("  ");
  EXPECT_FALSE(Pane.AddTypedTag());
  EXPECT_EQ(Rows().size(), 3);
}

TEST_F(QuickEditorPane, DeleteRemovesEverySelectedRowAndEditRenamesTheSelectedOne) {
  SetRows({"A", "B", "C", "D"});
  // The chosen rows are not neighbours on purpose. Once A is gone, C moves to row 1 and D to row
  // 2, so a deletion that went on with the old row numbers would remove D.
  Pane.lbTags->item(0)->setSelected(true);
  Pane.lbTags->item(2)->setSelected(true);
  Pane.DeleteSelectedTags();
  EXPECT_EQ(Rows(), QStringList({"B", "D"}));

  Pane.lbTags->clearSelection();
  Pane.txtTag->setText("B");
  Pane.EditSelectedTag();  // nothing selected: nothing renamed
  EXPECT_EQ(Rows(), QStringList({"B", "D"}));

  // Making the row current also selects it, which is what the edit goes by. D becomes B although a
  // B exists, and the typed text stays in the box, unlike after adding.
  Pane.lbTags->setCurrentRow(1);
  Pane.EditSelectedTag();  // duplicates are not tested here
  EXPECT_EQ(Rows(), QStringList({"B", "B"}));
  EXPECT_EQ(Pane.txtTag->text(), "B");
}

TEST_F(QuickEditorPane, BlanksAroundATagAreNeverPartOfIt) {
  // Typed with blanks: added trimmed, and a blank-padded twin of a row is that row.
  SetRows({"RED"});
  // A tab counts as a blank here, too. "RED " is trimmed before the comparison and so is refused
  // as a second RED.
  Pane.txtTag->setText(" SKY\t ");
  EXPECT_TRUE(Pane.AddTypedTag());
  Pane.txtTag->setText("RED ");
  EXPECT_FALSE(Pane.AddTypedTag());
  EXPECT_EQ(Rows(), QStringList({"RED", "SKY"}));

  // Edit takes the typed text trimmed; a blank one renames nothing.
  Pane.lbTags->setCurrentRow(0);
  Pane.txtTag->setText("  SUN ");
  Pane.EditSelectedTag();
  Pane.txtTag->setText("   ");
  Pane.EditSelectedTag();
  EXPECT_EQ(Rows(), QStringList({"SUN", "SKY"}));

  // Rows put there by other means are read trimmed, blank ones not at all.
  SetRows({" SEA ", " ", "CITY\t"});
  EXPECT_EQ(Rows(), QStringList({"SEA", "CITY"}));
  EXPECT_EQ(Pane.Read().Tags, QStringList({"SEA", "CITY"}));
}

TEST_F(QuickEditorPane, ATagIsAPieceBetweenCommasWhereverItComesFrom) {
  SetRows({"RED"});
  // Split at the commas this gives BLUE, RED, an empty piece and SEA. RED is already there and the
  // empty piece is dropped, but the call still returns true because something was added.
  Pane.txtTag->setText("BLUE, RED,,SEA ");
  EXPECT_TRUE(Pane.AddTypedTag());
  EXPECT_EQ(Rows(), QStringList({"RED", "BLUE", "SEA"}));

  Pane.lbTags->setCurrentRow(0);
  // The first piece takes the place of the selected RED, SEA is skipped as a duplicate and DUSK
  // goes to the end. The merge then adds X and Y in capitals and skips blue, which matches BLUE.
  Pane.txtTag->setText("DAWN, SEA, DUSK");
  Pane.EditSelectedTag();
  Pane.MergeTags({"x, blue", "y"});
  EXPECT_EQ(Rows(), QStringList({"DAWN", "BLUE", "SEA", "DUSK", "X", "Y"}));

  // A comma inside an existing row splits it on reading as well, but the case stays: b is not
  // capitalised.
  SetRows({"A, b", "C"});
  EXPECT_EQ(Pane.Read().Tags, QStringList({"A", "b", "C"}));
}

TEST_F(QuickEditorPane, TheDescriptionShowsLineBreaksAsTheBlanksItIsStoredWith) {
  Pane.show();
  Pane.pcQEdit->setCurrentIndex(1);
  Pane.memDesc->setFocus();
  QTest::keyClicks(Pane.memDesc, "dune");
  QTest::keyClick(Pane.memDesc, Qt::Key_Return);
  QTest::keyClicks(Pane.memDesc, "at dusk");
  // The pair \r\n must become one blank, not two. The expected text has one blank for the Return
  // key, one before "windy" and one after it.
  QApplication::clipboard()->setText("\r\nwindy\n");
  Pane.memDesc->paste();
  EXPECT_EQ(Pane.memDesc->toPlainText(), "dune at dusk windy ");
  EXPECT_EQ(Pane.Read().Description, "dune at dusk windy ");
}

TEST_F(QuickEditorPane, TabInTheDescriptionMovesOnInsteadOfTypingATab) {
  Pane.show();
  Pane.pcQEdit->setCurrentIndex(1);
  Pane.memDesc->setFocus();
  QTest::keyClicks(Pane.memDesc, "dune");
  QTest::keyClick(Pane.memDesc, Qt::Key_Tab);
  // The keys go straight to the description, wherever the focus is by now. "sea" therefore follows
  // "dune" directly, and a typed tab would show up between them.
  QTest::keyClicks(Pane.memDesc, "sea");
  EXPECT_EQ(Pane.Read().Description, "dunesea");
}

// Pasting with nothing on the clipboard (its owner has quit) used to crash the program.
TEST_F(QuickEditorPane, PastingAnEmptyClipboardIntoTheDescriptionKeepsIt) {
  Pane.show();
  Pane.pcQEdit->setCurrentIndex(1);
  Pane.memDesc->setFocus();
  QTest::keyClicks(Pane.memDesc, "dune");
  // A data object without any format stands for the empty clipboard, which takes ownership of it.
  // The paste goes through the keyboard shortcut, the way a user would do it.
  QApplication::clipboard()->setMimeData(new QMimeData);
  QTest::keyClick(Pane.memDesc, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Pane.Read().Description, "dune");
}

TEST_F(QuickEditorPane, PickedTagsAreAddedUpperCasedAndTrimmedOnce) {
  SetRows({"Sand", "KEEP"});
  // " sea " becomes SEA, and "Sea" then matches the row just added. "SAND" is held already by
  // "Sand", which keeps its spelling. "sun" is added as SUN and the empty text is dropped.
  Pane.MergeTags({" sea ", "SAND", "sun", "Sea", ""});
  EXPECT_EQ(Rows(), QStringList({"Sand", "KEEP", "SEA", "SUN"}));
}

// The result is 0 when the width is greater and 1 otherwise. The sizes are display texts, so a
// thousands comma and the px ending have to be read past: "6,400px" against "480px" is wider and
// gives 0.
TEST(EntryOrientation, WidthAgainstHeight) {
  const struct {
    const char* width;
    const char* height;
    bool ok;
    int orientation;
  } cases[] = {
      {"6,400px", "480px", true, 0},
      {"480px", "6,400px", true, 1},
      {"500px", "500px", true, 1},  // equal sides: portrait, never square
      {"0px", "0px", true, 1},
      {"wide", "480px", false, -1},
      {"", "480px", false, -1},
  };
  for (const auto& c : cases) {
    TListItem row;
    row.SubItems = {"/pics/", "1 bytes", c.width, c.height};
    // Starts at a value that is no valid result, so the failing cases also show that the variable
    // is left untouched when a size can't be read.
    int orientation = -1;
    EXPECT_EQ(ComputeOrientation(row, orientation), c.ok) << c.width;
    EXPECT_EQ(orientation, c.orientation) << c.width;
  }
}

}  // namespace
