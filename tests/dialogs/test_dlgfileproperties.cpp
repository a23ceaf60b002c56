/*
 * Exercises the file properties dialog: its designed texts and pages, the round trip of a
 * TFileProperties record, and the buttons that open other boxes. Most tests fill the dialog from
 * Sample() through SetValues(), work its controls, and compare either Values() or the control's
 * own text. A command that opens a modal box goes through WithModal(), which arms the answer first
 * and fails if no box came. Tests that touch files work in a temporary folder and check the bytes
 * written, line ends included.
 */
#include "collection/variant.h"
#include "dialogs/dlgfileproperties.h"
#include "dialogs/dlgtags.h"
#include "dialogs/pathedit.h"
#include "shared/boxes/askbox.h"
#include "support/files.h"
#include "support/modal.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// A record chosen so that lost or altered fields show up. AutoCaption, AutoPublisher and
// ScanProperties are false, while a fresh dialog has those boxes ticked. Notes hold a leading tab
// and a trailing empty line, and FileTypes has outer spaces, so trimming would be noticed.
TFileProperties Sample() {
  TFileProperties v;
  v.Title = "Trees";
  v.Subject = "Image Collection";
  v.Category = "Nature";
  v.SubCategory = "People";
  v.Copyright = "Copyright © 2023, Ann";
  v.NSFW = true;
  v.Tags = "OAK,PINE";
  v.Author = "ann";
  v.EMail = "ann@example.org";
  v.Website = "https://example.org";
  v.Notes = {"first", "\tsecond", ""};
  v.License = {"CC BY 4.0"};
  v.AutoCaption = false;
  v.AutoTag = true;
  v.AutoPublisher = false;
  v.AutoFeatured = true;
  v.ScanProperties = false;
  v.FileTypes = " .png ";
  v.DirScanFrom = "/pictures/";
  v.CategoryRows = {"Nature", "People"};
  v.LicenseFiles = {"/licences/cc.txt"};
  v.TagCloud = {"OAK", "PINE", "ASH"};
  v.GlobalTags = {"SKY"};
  v.CollectionFileName = "/home/ann/Trees.Pictavo";
  return v;
}

// Uses EXPECT so that one run reports all differing fields. TagCloud, GlobalTags and
// CollectionFileName are not compared: they are set in Sample() but do not count for equality
// here. A field added to the record needs its own line.
void ExpectSame(const TFileProperties& a, const TFileProperties& b) {
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.Subject, b.Subject);
  EXPECT_EQ(a.Category, b.Category);
  EXPECT_EQ(a.SubCategory, b.SubCategory);
  EXPECT_EQ(a.Copyright, b.Copyright);
  EXPECT_EQ(a.NSFW, b.NSFW);
  EXPECT_EQ(a.Tags, b.Tags);
  EXPECT_EQ(a.Author, b.Author);
  EXPECT_EQ(a.EMail, b.EMail);
  EXPECT_EQ(a.Website, b.Website);
  EXPECT_EQ(a.Notes, b.Notes);
  EXPECT_EQ(a.License, b.License);
  EXPECT_EQ(a.AutoCaption, b.AutoCaption);
  EXPECT_EQ(a.AutoTag, b.AutoTag);
  EXPECT_EQ(a.AutoPublisher, b.AutoPublisher);
  EXPECT_EQ(a.AutoFeatured, b.AutoFeatured);
  EXPECT_EQ(a.ScanProperties, b.ScanProperties);
  EXPECT_EQ(a.FileTypes, b.FileTypes);
  EXPECT_EQ(a.DirScanFrom, b.DirScanFrom);
  EXPECT_EQ(a.CategoryRows, b.CategoryRows);
  EXPECT_EQ(a.LicenseFiles, b.LicenseFiles);
}

// Runs `command` while the next modal is answered by `answer`; fails unless one came.
void WithModal(std::function<void(QWidget*)> answer, std::function<void()> command) {
  // Arming comes before the command because the command does not return until its modal box has
  // been closed.
  testsupport::ModalAnswer armed(std::move(answer));
  command();
  EXPECT_TRUE(armed.answered());
}

// Gives the picker's rows in display order, with "*" after the checked ones: a checked A and an
// unchecked ASH come back as "A*", "ASH".
QStringList PickerRows(QWidget* w) {
  QStringList rows;
  auto* list = qobject_cast<QListWidget*>(testsupport::child(w, "lbTags"));
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "*" : "");
  return rows;
}

}  // namespace

TEST(DLGNewFileProperties, DesignedPagesControlsAndTexts) {
  TfrmDLGNewFileProperties dlg(kMovieVariant);
  EXPECT_EQ(dlg.windowTitle(), "Hoardex :: Filmavo :: File Properties");
  QStringList nodes;
  // Node(i) has to give null past the last node, as that is what ends the loop.
  for (int i = 0; QTreeWidgetItem* node = testsupport::child<TSelectorPages>(&dlg, "selector")->Node(i); ++i) nodes << node->text(0);
  EXPECT_EQ(nodes, QStringList({"General Properties", "User Details", "Notes",
                                "Collection License", "Project Specific Options"}));
  EXPECT_EQ(testsupport::child<QStackedWidget>(&dlg, "nbSelector")->currentWidget()->objectName(), "pgGeneral");
  EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtCopyright")->text(), "Copyright © 2023, <Your name here>");
  EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtWebsite")->text(), "http://");
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboCategory")->count(), 7);
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboSubCategory")->itemText(6), "Other");
  for (QCheckBox* box : {testsupport::child<QCheckBox>(&dlg, "chkAutoCaption"), testsupport::child<QCheckBox>(&dlg, "chkAutoTag"), testsupport::child<QCheckBox>(&dlg, "chkAutoPublisher"),
                         testsupport::child<QCheckBox>(&dlg, "chkAutoFeatured"), testsupport::child<QCheckBox>(&dlg, "chkScanProperties")})
    EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(testsupport::child<QCheckBox>(&dlg, "chkScanProperties")->text(), "Scan Image/Other Properties ? ");
  EXPECT_EQ(testsupport::child<QTabWidget>(&dlg, "pcProjectOptions")->tabText(0), "Scanning/Adding Files");
  EXPECT_EQ(testsupport::child<QTabWidget>(&dlg, "pcProjectOptions")->tabText(1), "File/Directory Locations");
  // This suffix is what turns a typed name without an extension, such as "out", into "out.txt"
  // when notes are saved.
  EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgSave")->defaultSuffix(), "txt");
  EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgOpen")->nameFilters(), QStringList({"Plain Text Files (*.txt)"}));
  EXPECT_EQ(qobject_cast<TTagEdit*>(testsupport::child<TTagEdit>(&dlg, "txtTags"))->Button()->toolTip(), "Click to use tag editor");
}

TEST(DLGNewFileProperties, OkHandsBackTheRecordItWasFilledWithAndWhatWasTyped) {
  TfrmDLGNewFileProperties dlg(kImageVariant);
  dlg.SetValues(Sample());
  // The record has to survive without the dialog ever being shown, so Values() must not depend on
  // exec().
  ExpectSame(dlg.Values(), Sample());

  testsupport::ModalAnswer answer([](QWidget* w) {
    // "Birds" is not among the record's category rows and has outer spaces; it has to come back
    // exactly as typed, neither matched to a row nor trimmed.
    testsupport::setField(w, "cboCategory", "  Birds ");
    testsupport::setField(w, "txtAuthor", "bob");
    testsupport::setField(w, "chkAutoCaption", true);
    testsupport::setField(w, "memNotes", "one\ntwo");
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  // Starting from Sample() also checks that the fields nobody touched keep their values.
  TFileProperties expected = Sample();
  expected.Category = "  Birds ";
  expected.Author = "bob";
  expected.AutoCaption = true;
  expected.Notes = {"one", "two"};
  ExpectSame(dlg.Values(), expected);
}

// Every node shows its own page and puts the options back on their first tab.
TEST(DLGNewFileProperties, NodesShowTheirPagesAndResetTheOptionTabs) {
  TfrmDLGNewFileProperties dlg(kImageVariant);
  dlg.show();
  // The click below is aimed at a position taken from the tree's layout, so the window has to be
  // on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const char* pages[] = {"pgGeneral", "pgUserDetails", "pgNotes", "pgLicense", "pgProjectOptions"};
  // The order 4, 2, 4 covers entering the options page, leaving it for another and coming back to
  // it.
  for (int i : {4, 2, 4}) {
    // Moves to the second tab on each turn; without this the check for index 0 would pass even if
    // nothing were reset.
    testsupport::child<QTabWidget>(&dlg, "pcProjectOptions")->setCurrentIndex(1);
    QTreeWidgetItem* node = testsupport::child<TSelectorPages>(&dlg, "selector")->Node(i);
    QTest::mouseClick(testsupport::child<QTreeWidget>(&dlg, "tvSelector")->viewport(), Qt::LeftButton, {},
                      testsupport::child<QTreeWidget>(&dlg, "tvSelector")->visualItemRect(node).center());
    EXPECT_EQ(testsupport::child<QStackedWidget>(&dlg, "nbSelector")->currentWidget()->objectName(), pages[i]);
    EXPECT_EQ(testsupport::child<QTabWidget>(&dlg, "pcProjectOptions")->currentIndex(), 0) << i;
  }
}

TEST(DLGNewFileProperties, DefaultButtonsSetTheFilterAndTheCollectionsFolder) {
  for (const Variant* variant : {&kImageVariant, &kMovieVariant}) {
    TfrmDLGNewFileProperties dlg(*variant);
    dlg.SetValues(Sample());
    // The sample's filter is " .png ", so the text has to change for the check to pass.
    testsupport::child<QToolButton>(&dlg, "btnDefaultFilter")->click();
    EXPECT_EQ(testsupport::child<QLineEdit>(&dlg, "txtScanFilter")->text(), variant->FileTypes);
    testsupport::child<QToolButton>(&dlg, "btnDefaultScanDir")->click();
    // The folder is cut from CollectionFileName: "/home/ann/Trees.Pictavo" gives "/home/ann/" with
    // its closing slash, replacing the "/pictures/" of the sample.
    EXPECT_EQ(testsupport::child<TPathEdit>(&dlg, "deScanFromDir")->text(), "/home/ann/");
  }
  // The loop compares the box only with the variant itself, so the literal text is pinned here,
  // outer spaces included.
  EXPECT_EQ(kImageVariant.FileTypes, " .png .jpg .jpeg .gif .jpe .bmp .gif .tif .tiff .jfif .webp ");
}

// The picker opens with the box's tags checked (unknown ones added) and writes back the checked
// rows in its sorted order; Cancel leaves the box alone.
TEST(DLGNewFileProperties, TagButtonRoundTripsThroughThePicker) {
  // Box tags are split at commas, trimmed and upper-cased, then merged with the cloud and the
  // global tags. "b, a" with oak, ash and SKY gives A*, ASH, B*, OAK, SKY; unchecking item 2 (B)
  // leaves "A". OK rewrites even an unchanged box as "A,B", while Cancel keeps "b, a" letter for
  // letter. In "oak,, ," only one piece is a tag, and it ticks the OAK row already offered instead
  // of adding a second one.
  const struct {
    const char* what;
    QString before;
    std::function<void(QWidget*)> inPicker;
    bool ok;
    QStringList offered;
    QString after;
  } cases[] = {
      {"unchanged", "b, a", [](QWidget*) {}, true, {"A*", "ASH", "B*", "OAK", "SKY"}, "A,B"},
      {"unchecked", "b, a",
       [](QWidget* w) {
         qobject_cast<QListWidget*>(testsupport::child(w, "lbTags"))->item(2)->setCheckState(Qt::Unchecked);
       },
       true, {"A*", "ASH", "B*", "OAK", "SKY"}, "A"},
      {"empty box", "", [](QWidget*) {}, true, {"ASH", "OAK", "SKY"}, ""},
      {"empty pieces are no tags", "oak,, ,", [](QWidget*) {}, true, {"ASH", "OAK*", "SKY"}, "OAK"},
      {"cancelled", "b, a",
       [](QWidget* w) {
         qobject_cast<QListWidget*>(testsupport::child(w, "lbTags"))->item(1)->setCheckState(Qt::Checked);
       },
       false, {"A*", "ASH", "B*", "OAK", "SKY"}, "b, a"},
  };
  for (const auto& c : cases) {
    TfrmDLGNewFileProperties dlg(kImageVariant);
    TFileProperties values = Sample();
    values.Tags = c.before;
    // Lower case on purpose: the picker has to offer these as OAK and ASH.
    values.TagCloud = {"oak", "ash"};
    values.GlobalTags = {"SKY"};
    dlg.SetValues(values);
    QStringList offered;
    WithModal(
        [&](QWidget* w) {
          ASSERT_NE(qobject_cast<TfrmDLGTags*>(w), nullptr) << c.what;
          // The rows are read before inPicker changes a tick, so they show how the picker opened.
          offered = PickerRows(w);
          c.inPicker(w);
          testsupport::clickButton(w, c.ok ? "btnOK" : "btnCancel");
        },
        [&] { testsupport::child<TTagEdit>(&dlg, "txtTags")->Button()->trigger(); });
    EXPECT_EQ(offered, c.offered) << c.what;
    EXPECT_EQ(testsupport::child<TTagEdit>(&dlg, "txtTags")->text(), c.after) << c.what;
  }
}

TEST(DLGNewFileProperties, NotesAreClearedOnlyOnYesAndOpenedAndSavedAsTextFiles) {
  // BitBtn1 is the Yes button and BitBtn2 the No button of the question box. Closing the box by
  // its icon counts as No.
  const struct {
    const char* what;
    std::function<void(QWidget*)> answer;
    bool cleared;
  } cases[] = {
      {"Yes", [](QWidget* b) { testsupport::clickButton(b, "BitBtn1"); }, true},
      {"No", [](QWidget* b) { testsupport::clickButton(b, "BitBtn2"); }, false},
      {"close icon", [](QWidget* b) { testsupport::closeByIcon(b); }, false},
  };
  for (const auto& c : cases) {
    TfrmDLGNewFileProperties dlg(kImageVariant);
    dlg.SetValues(Sample());
    QString question;
    WithModal(
        [&](QWidget* w) {
          auto* box = qobject_cast<TfrmAsk*>(w);
          ASSERT_NE(box, nullptr);
          question = testsupport::child<QTextEdit>(box, "Memo1")->toPlainText();
          c.answer(w);
        },
        [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
    EXPECT_EQ(question, "Are you sure?");
    // The sample's notes are not empty, so an empty box can only come from the clearing.
    EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memNotes")->toPlainText().isEmpty(), c.cleared) << c.what;
  }

  QTemporaryDir dir;
  // The final CR LF ends the second line and does not start a third: the box shows "alpha\nbeta",
  // and saving writes a CR LF after each line again, which gives back the same bytes.
  testsupport::WriteBytes(dir.filePath("in.txt"), "alpha\r\nbeta\r\n");
  TfrmDLGNewFileProperties dlg(kImageVariant);
  WithModal([&](QWidget* w) { testsupport::Choose(dir.filePath("in.txt"))(w); },
            [&] { testsupport::child<QToolButton>(&dlg, "ToolButton2")->click(); });
  EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memNotes")->toPlainText(), "alpha\nbeta");
  // Chosen without an extension; the file has to appear as out.txt.
  WithModal([&](QWidget* w) { testsupport::Choose(dir.filePath("out"))(w); },
            [&] { testsupport::child<QToolButton>(&dlg, "ToolButton3")->click(); });
  EXPECT_EQ(testsupport::ReadBytes(dir.filePath("out.txt")), "alpha\r\nbeta\r\n");
}

// Opening or saving a licence lists its file once; choosing a listed file loads it, and a file
// that is gone changes nothing.
TEST(DLGNewFileProperties, LicenceFilesAreListedOnceAndLoadedWhenChosen) {
  QTemporaryDir dir;
  const QString mit = dir.filePath("mit.txt");
  const QString gone = dir.filePath("gone.txt");
  testsupport::WriteBytes(mit, "MIT License\r\n");
  TfrmDLGNewFileProperties dlg(kImageVariant);
  TFileProperties values = Sample();
  // This file is never created. It stays listed as row 0, in front of the licences opened later,
  // and serves as the missing file at the end of the test.
  values.LicenseFiles = {gone};
  values.License = {"old text"};
  dlg.SetValues(values);

  // The second pass opens the same file again, which must not add another row.
  for (int i = 0; i < 2; ++i) {
    WithModal([&](QWidget* w) { testsupport::Choose(mit)(w); },
              [&] { testsupport::child<QPushButton>(&dlg, "btnLicenseOpen")->click(); });
  }
  EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->toPlainText(), "MIT License");
  EXPECT_EQ(dlg.Values().LicenseFiles, QStringList({gone, mit}));

  // Differs from the content of mit.txt, so the saved file shows that the box's text was written
  // and not the file loaded before.
  testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->setPlainText("Edited");
  WithModal([&](QWidget* w) { testsupport::Choose(dir.filePath("own.txt"))(w); },
            [&] { testsupport::child<QPushButton>(&dlg, "btnLicenseSaveAs")->click(); });
  EXPECT_EQ(testsupport::ReadBytes(dir.filePath("own.txt")), "Edited\r\n");
  EXPECT_EQ(dlg.Values().LicenseFiles, QStringList({gone, mit, dir.filePath("own.txt")}));

  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // The combo box sits on the licence page, node 3, and can take the focus and key presses only
  // while that page is showing.
  testsupport::child<TSelectorPages>(&dlg, "selector")->SelectNode(testsupport::child<TSelectorPages>(&dlg, "selector")->Node(3));
  testsupport::child<QComboBox>(&dlg, "cboLicenseMRU")->setFocus();
  // Keys choose a row as a person does: the box reports it as chosen by the user.
  testsupport::child<QComboBox>(&dlg, "cboLicenseMRU")->setCurrentIndex(0);
  // Overwrites the text after the row was set by code, so "MIT License" can only come from the key
  // press. Down moves from row 0, the missing file, to row 1, mit.txt.
  testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->setPlainText("Edited");
  QTest::keyClick(testsupport::child<QComboBox>(&dlg, "cboLicenseMRU"), Qt::Key_Down);
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboLicenseMRU")->currentText(), mit);
  EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->toPlainText(), "MIT License");
  // Up goes back to row 0. The selection does move there, but with no file to load the edited text
  // has to stay.
  testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->setPlainText("Edited");
  QTest::keyClick(testsupport::child<QComboBox>(&dlg, "cboLicenseMRU"), Qt::Key_Up);
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboLicenseMRU")->currentText(), gone);
  EXPECT_EQ(testsupport::child<QPlainTextEdit>(&dlg, "memLicense")->toPlainText(), "Edited");
}
