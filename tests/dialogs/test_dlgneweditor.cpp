/*
 * Drives the entry editor as a person would and compares what it hands back. Values go in through
 * SetValues(), controls are changed by clicks, keys or the clipboard, and the result is read from
 * Values() or from the widgets themselves. Dialogs the editor opens, such as the tag picker, a
 * warning or a question, are met by answers set up before the click that opens them, since that
 * click waits for them. The clipboard and the desktop's file handler belong to the whole process,
 * so the tests set them before use and a small class takes the handler off again.
 */
#include "collection/variant.h"
#include "dialogs/dialog_answers.h"
#include "dialogs/dlgneweditor.h"
#include "dialogs/dlgtags.h"
#include "dialogs/fullscreen.h"
#include "dialogs/linememo.h"
#include "support/files.h"
#include "support/modal.h"
#include "widgets/fitimage.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

using dlgtest::Answering;
using dlgtest::Asked;

// Builds a new object at each call, so a test may change its copy and still use a second call as
// the untouched reference.
TEntryEditorValues Sample() {
  TEntryEditorValues v;
  v.GUID = "{11111111-1111-1111-1111-111111111111}";
  v.Caption = "Dune";
  v.Publisher = "Me";
  v.Description = "first line\nsecond line";
  v.Rating = 7;
  v.ColorKey = "Sandy";  // not one of the rows: typed text is the value
  v.Featured = "Anna";
  v.Keywords = "sun, sand";
  v.Comment = "windy";
  v.Orientation = 2;
  v.StyleOveride = true;
  v.ForceMode = 4;
  // The case is mixed and the lists overlap: SAND is in both the entry's tags and the cloud, sea
  // in both the cloud and the global tags. The picker has to merge them without regard to case.
  v.Tags = {"SAND", "sun"};
  v.TagCloud = {"sea", "SAND"};
  v.GlobalTags = {"SKY", "sea"};
  return v;
}

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// The size is what the tests look at. The fill is needed because a new QImage holds undefined
// pixels.
QImage Picture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture;
}

// Collects the files the dialog hands to the desktop instead of opening them.
class FileCatcher : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its name, so Open has to be a slot of a class with Q_OBJECT, and the
  // moc output is included at the end for that.
  FileCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  // The handler is process-wide; without this, later tests would not get the normal file opening
  // back.
  ~FileCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened << url; }
};

TEST(DLGNewEditor, OkHandsBackTheValuesWithTheEditsAndTheRestAsFilled) {
  TfrmDLGNewEditor dlg(kImageVariant);
  EXPECT_EQ(dlg.windowTitle(), "Pictavo :: Entry Editor :: ");
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stRating")->text(), "Rating (0) : ");
  EXPECT_FALSE(testsupport::child<QWidget>(&dlg, "pnlStyle")->isEnabled());
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboOrientation")->currentIndex(), 0);
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboForceMode")->currentIndex(), 0);
  dlg.SetValues(Sample());
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stRating")->text(), "Rating (7) : ");
  EXPECT_TRUE(testsupport::child<QWidget>(&dlg, "pnlStyle")->isEnabled());
  EXPECT_TRUE(testsupport::child<QLineEdit>(&dlg, "txtGUID")->isReadOnly());
  EXPECT_FALSE(testsupport::child<QLineEdit>(&dlg, "txtGUID")->isEnabled());

  testsupport::ModalAnswer answer([](QWidget* w) {
    auto* rating = qobject_cast<QScrollBar*>(testsupport::child(w, "sbRating"));
    // One step down takes the rating from 7 to 6 by way of the scroll bar's own signals, which is
    // what rewrites the label.
    rating->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(qobject_cast<QLabel*>(testsupport::child(w, "stRating"))->text(), "Rating (6) : ");
    testsupport::setField(w, "txtCaption", "Dunes at dusk");
    testsupport::setField(w, "cboColorKey", "Blue");
    // Clearing this box disables the style panel, yet ForceMode is still expected to come back as
    // the 4 it was filled with.
    testsupport::setField(w, "chkStyleOveride", false);
    EXPECT_FALSE(testsupport::child(w, "pnlStyle")->isEnabled());
    qobject_cast<QComboBox*>(testsupport::child(w, "cboOrientation"))->setCurrentIndex(1);
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());

  TEntryEditorValues want = Sample();
  want.Rating = 6;
  want.Caption = "Dunes at dusk";
  want.ColorKey = "Blue";
  want.StyleOveride = false;
  want.Orientation = 1;
  want.Description = "first line second line";  // the value is stored on one line
  const TEntryEditorValues got = dlg.Values();
  EXPECT_EQ(got.GUID, want.GUID);
  EXPECT_EQ(got.Caption, want.Caption);
  EXPECT_EQ(got.Publisher, want.Publisher);
  EXPECT_EQ(got.Description, want.Description);
  EXPECT_EQ(got.Rating, want.Rating);
  EXPECT_EQ(got.ColorKey, want.ColorKey);
  EXPECT_EQ(got.Featured, want.Featured);
  EXPECT_EQ(got.Keywords, want.Keywords);
  EXPECT_EQ(got.Comment, want.Comment);
  EXPECT_EQ(got.Orientation, want.Orientation);
  EXPECT_EQ(got.StyleOveride, want.StyleOveride);
  EXPECT_EQ(got.ForceMode, want.ForceMode);
  // The lower-case sun stays as filled: capitals are applied to tags added in the box, not to
  // those already held.
  EXPECT_EQ(got.Tags, want.Tags);
  EXPECT_EQ(Sample().ColorKey, "Sandy");
  dlg.SetValues(Sample());
  EXPECT_EQ(dlg.Values().ColorKey, "Sandy") << "a colour key that is no row stays as typed";
}

TEST(DLGNewEditor, TheTreeLeadsToTheProgramsPagesAndOpensOnTheGeneralPage) {
  const struct {
    const Variant* variant;
    QStringList nodes;
    QStringList pages;
  } cases[] = {
      {&kImageVariant,
       {"Image Preview", "General Properties", "Advanced Properties", "Muravo Properties", "Tags"},
       {"pgImgPreview", "pgGeneral", "Page3", "Page4", "Page5"}},
      {&kMovieVariant,
       {"General Properties", "Advanced Properties", "Tags"},
       {"pgGeneral", "Page3", "Page5"}},
  };
  for (const auto& c : cases) {
    TfrmDLGNewEditor dlg(*c.variant);
    SCOPED_TRACE(c.variant->Title.toStdString());
    EXPECT_EQ(dlg.windowTitle(), c.variant->EntryEditorCaption);
    QTreeWidget* tree = testsupport::child<QTreeWidget>(&dlg, "tvSelector");
    QStackedWidget* book = testsupport::child<QStackedWidget>(&dlg, "nbSelector");
    ASSERT_EQ(tree->topLevelItemCount(), c.nodes.size());
    // Every page stays in the notebook, the empty sixth one too, whatever the tree offers.
    ASSERT_EQ(book->count(), 6);
    EXPECT_EQ(book->widget(5)->objectName(), "Page6");
    // In the image tree the first node is the preview, so the start page is chosen by what it is
    // and not by its position.
    EXPECT_EQ(tree->currentItem()->text(0), "General Properties");
    EXPECT_EQ(book->currentWidget()->objectName(), "pgGeneral");
    for (int i = 0; i < c.nodes.size(); ++i) {
      QTreeWidgetItem* node = tree->topLevelItem(i);
      EXPECT_EQ(node->text(0), c.nodes[i]);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
      testsupport::child<TSelectorPages>(&dlg, "selector")->SelectNode(node);
      EXPECT_EQ(book->currentWidget()->objectName(), c.pages[i]);
      // StateIndex() gives the notebook index kept for a node, which need not be the node's own
      // row: the movie tree has three nodes over six pages, and its last one must still lead to
      // Page5.
      EXPECT_EQ(book->widget(TSelectorPages::StateIndex(node))->objectName(), c.pages[i]);
    }
  }
}

// Wider than high gives 0, higher than wide gives 1 and a square gives 2.
TEST(DLGNewEditor, OrientationComesFromThePreviewPictureOrWarnsWithoutOne) {
  const struct {
    int width, height, orientation;
  } cases[] = {{800, 600, 0}, {600, 800, 1}, {500, 500, 2}};
  for (const auto& c : cases) {
    TfrmDLGNewEditor dlg(kImageVariant);
    // Starts from an index that differs from the expected one (2 for the 0 case, otherwise 0), so
    // the check fails if the button does nothing.
    testsupport::child<QComboBox>(&dlg, "cboOrientation")->setCurrentIndex(c.orientation == 0 ? 2 : 0);
    dlg.SetPicture(Picture(c.width, c.height));
    testsupport::child<QPushButton>(&dlg, "btnGetOrientation")->click();
    EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboOrientation")->currentIndex(), c.orientation) << c.width << "x" << c.height;
  }

  TfrmDLGNewEditor dlg(kMovieVariant);
  testsupport::child<QComboBox>(&dlg, "cboOrientation")->setCurrentIndex(2);
  QString message, title;
  // The title is read first because the answer that follows closes the box.
  Answering({[&](QWidget* w) {
              title = w->windowTitle();
              dlgtest::Warning(&message)(w);
            }},
            [&] { testsupport::child<QPushButton>(&dlg, "btnGetOrientation")->click(); });
  EXPECT_EQ(message, "No Image Loaded, unable to calculate!");
  EXPECT_EQ(title, "Pictavo");
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboOrientation")->currentIndex(), 2);
}

TEST(DLGNewEditor, PreviewOpensFullScreenAndTheFileInTheDefaultProgram) {
  TfrmDLGNewEditor dlg(kImageVariant);
  {
    // Without a picture there is nothing to show.
    testsupport::ModalAnswer none([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, 300);
    testsupport::child<QToolButton>(&dlg, "ToolButton11")->click();
    // Keeps the event loop running for 400 ms, so a view opened late would still meet the waiting
    // answer.
    QTest::qWait(400);
    EXPECT_FALSE(none.answered());
  }

  dlg.SetPicture(Picture(40, 30));
  for (const bool byDoubleClick : {false, true}) {
    QSize shown;
    testsupport::ModalAnswer view([&](QWidget* w) {
      auto* full = qobject_cast<TfrmFullScreen*>(w);
      ASSERT_NE(full, nullptr);
      shown = testsupport::child<TFitImage>(full, "imgPicture")->Picture().size();
      full->reject();
    });
    // The signal is sent by hand in place of a real double click, and it has to lead to the same
    // view as the button.
    if (byDoubleClick) emit testsupport::child<TFitImage>(&dlg, "imgPreview")->DoubleClicked();
    else testsupport::child<QToolButton>(&dlg, "ToolButton11")->click();
    EXPECT_TRUE(view.answered());
    EXPECT_EQ(shown, QSize(40, 30));
  }

  QTemporaryDir dir;
  const QString file = dir.path() + "/a.jpg";
  testsupport::WriteBytes(file, "x");
  // Installed before the clicks, or the desktop would start a real program for the file.
  FileCatcher catcher;
  // Of the four paths, the empty one, the missing file and the folder are ignored. The content of
  // a.jpg is a single letter, so existence decides, not the format.
  for (const QString& path : {QString(), dir.path() + "/missing.jpg", dir.path(), file}) {
    dlg.SetEntryFile(path);
    testsupport::child<QToolButton>(&dlg, "ToolButton1")->click();
  }
  ASSERT_EQ(catcher.opened.size(), 1) << "only the existing file is opened";
  EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(file));
}

TEST(DLGNewEditor, TagsAreAddedOnceUpperCasedAndTrimmedEditedAndDeleted) {
  TfrmDLGNewEditor dlg(kImageVariant);
  dlg.SetValues(Sample());
  // " sky " is trimmed, raised to SKY and added; "Sky" becomes the same tag and is refused; the
  // last two are blank after trimming. One row is added in all.
  for (const char* typed : {" sky ", "Sky", "", "   "}) {
    testsupport::child<TTagEdit>(&dlg, "txtTag")->setText(typed);
    testsupport::child<QToolButton>(&dlg, "ToolButton2")->click();
  }
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SAND", "sun", "SKY"}));
  EXPECT_EQ(testsupport::child<TTagEdit>(&dlg, "txtTag")->text(), "   ") << "a text that adds nothing stays in the box";

  // A click on a row copies it into the box; Edit puts the box's text in its place.
  QListWidgetItem* sun = testsupport::child<QListWidget>(&dlg, "lbTags")->item(1);
  testsupport::child<QListWidget>(&dlg, "lbTags")->setCurrentItem(sun);
  // Selecting a row in code does not emit itemClicked, so the click is sent by hand.
  emit testsupport::child<QListWidget>(&dlg, "lbTags")->itemClicked(sun);
  EXPECT_EQ(testsupport::child<TTagEdit>(&dlg, "txtTag")->text(), "sun");
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText(" sunny ");
  testsupport::child<QToolButton>(&dlg, "ToolButton3")->click();
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SAND", "SUNNY", "SKY"}));
  // Several tags typed at once: the row takes the first, the list the others it lacks.
  testsupport::child<QListWidget>(&dlg, "lbTags")->setCurrentItem(testsupport::child<QListWidget>(&dlg, "lbTags")->item(2));
  // Row 2 holds SKY and keeps it as the first piece, DAWN is new and goes to the end, and SAND is
  // dropped because row 0 has it.
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText("sky, dawn,sand");
  testsupport::child<QToolButton>(&dlg, "ToolButton3")->click();
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SAND", "SUNNY", "SKY", "DAWN"}));
  // takeItem() gives the item to the caller, hence the delete. It brings the list back to three
  // rows for the deletions below.
  delete testsupport::child<QListWidget>(&dlg, "lbTags")->takeItem(3);

  testsupport::child<QListWidget>(&dlg, "lbTags")->item(0)->setSelected(true);
  testsupport::child<QListWidget>(&dlg, "lbTags")->item(2)->setSelected(true);
  testsupport::child<QListWidget>(&dlg, "lbTags")->item(1)->setSelected(false);
  Answering({Asked("No")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton5")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")).size(), 3);
  Answering({Asked("Close")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton5")->click(); });  // only No keeps them
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SUNNY"}));
  // Removing rows can leave a neighbour selected, so the selection is emptied before the last try.
  testsupport::child<QListWidget>(&dlg, "lbTags")->clearSelection();
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton5")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SUNNY"})) << "nothing selected, nothing removed";
}

TEST(DLGNewEditor, ThePickerOffersTheEntrysTagsCheckedAndOnlyAdds) {
  TfrmDLGNewEditor dlg(kImageVariant);
  TEntryEditorValues v = Sample();
  v.Tags = {"SAND", "odd one"};  // "ODD ONE" is in neither list
  dlg.SetValues(v);

  QStringList offered, checked;
  Answering({[&](QWidget* w) {
              auto* picker = qobject_cast<TfrmDLGTags*>(w);
              ASSERT_NE(picker, nullptr);
              for (int i = 0; i < testsupport::child<QListWidget>(picker, "lbTags")->count(); ++i) offered << testsupport::child<QListWidget>(picker, "lbTags")->item(i)->text();
              checked = picker->CheckedTags();
              // Unchecking removes nothing; checking adds.
              testsupport::child<QListWidget>(picker, "lbTags")->item(picker->IndexOfTag("ODD ONE"))->setCheckState(Qt::Unchecked);
              picker->CheckTag("sky");
              testsupport::clickButton(w, "btnOK");
            }},
            [&] { testsupport::child<QToolButton>(&dlg, "ToolButton7")->click(); });
  // The cloud and the global tags come first, merged and in order, then the entry's own tag that
  // neither list had.
  EXPECT_EQ(offered, QStringList({"SAND", "SEA", "SKY", "ODD ONE"}));
  EXPECT_EQ(checked, QStringList({"SAND", "ODD ONE"}));
  // The unchecked tag stays in its original spelling, SAND is not added twice, and SKY is the one
  // new row.
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SAND", "odd one", "SKY"}));

  // The box's own button opens the picker too; Cancel changes nothing.
  Answering({[](QWidget* w) {
              qobject_cast<TfrmDLGTags*>(w)->CheckTag("SEA");
              testsupport::clickButton(w, "btnCancel");
            }},
            [&] { testsupport::child<TTagEdit>(&dlg, "txtTag")->Button()->trigger(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), QStringList({"SAND", "odd one", "SKY"}));
}

TEST(DLGNewEditor, GlobalTagsRunTheWindowsCommandAndThePickerOffersItsNewList) {
  TfrmDLGNewEditor dlg(kImageVariant);
  dlg.SetValues(Sample());
  EXPECT_FALSE(testsupport::child<QToolButton>(&dlg, "ToolButton9")->isEnabled());
  int runs = 0;
  // The command refills the dialog's global tags while the click is still running. The picker
  // opened later must show the new list, so it cannot work from one kept since SetValues().
  dlg.SetGlobalTagsCommand([&] {
    ++runs;
    dlg.SetGlobalTags({"NEW"});
  });
  ASSERT_TRUE(testsupport::child<QToolButton>(&dlg, "ToolButton9")->isEnabled());
  testsupport::child<QToolButton>(&dlg, "ToolButton9")->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&dlg, "lbTags")), Sample().Tags) << "the entry's own list is not changed";

  QStringList offered;
  Answering({[&](QWidget* w) {
              auto* picker = qobject_cast<TfrmDLGTags*>(w);
              for (int i = 0; i < testsupport::child<QListWidget>(picker, "lbTags")->count(); ++i) offered << testsupport::child<QListWidget>(picker, "lbTags")->item(i)->text();
              testsupport::clickButton(w, "btnCancel");
            }},
            [&] { testsupport::child<QToolButton>(&dlg, "ToolButton7")->click(); });
  EXPECT_TRUE(offered.contains("NEW"));
  // SKY was held by the global list alone and goes with it.
  EXPECT_FALSE(offered.contains("SKY"));
}

TEST(DLGNewEditor, OneLineBoxesAndMemosTurnLineBreaksIntoBlanksAtOnce) {
  TfrmDLGNewEditor dlg(kImageVariant);
  // A one-line box turns each character of a break into a blank, so the \r\n gives two blanks and
  // the \n one. A memo reads \r\n as a single break and gives one.
  QApplication::clipboard()->setText("red\r\nsky\nat night");
  const struct {
    QLineEdit* box;
    const char* want;
  } boxes[] = {{testsupport::child<QLineEdit>(&dlg, "txtCaption"), "red  sky at night"},  {testsupport::child<QLineEdit>(&dlg, "txtPublisher"), "red  sky at night"},
               {testsupport::child<QLineEdit>(&dlg, "txtSubject"), "red  sky at night"},  {testsupport::child<QLineEdit>(&dlg, "txtKeywords"), "red  sky at night"},
               {testsupport::child<QComboBox>(&dlg, "cboColorKey")->lineEdit(), "red  sky at night"},
               {testsupport::child<TTagEdit>(&dlg, "txtTag"), "RED  SKY AT NIGHT"}};
  for (const auto& b : boxes) {
    b.box->clear();
    b.box->paste();
    EXPECT_EQ(b.box->text(), b.want) << b.box->objectName().toStdString();
  }
  // The memos' values are stored on one line too: pasted, filled or undone, a break shows as
  // the blank it will be, and the cursor stays after the pasted text.
  for (TLineMemo* memo : {testsupport::child<TLineMemo>(&dlg, "memDesc"), testsupport::child<TLineMemo>(&dlg, "memComment")}) {
    const std::string name = memo->objectName().toStdString();
    memo->setPlainText("one\ntwo");
    EXPECT_EQ(memo->toPlainText(), "one two") << name;
    memo->clear();
    memo->insertPlainText("x");
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), "xred sky at night") << name;
    // If the memo swapped its whole text to remove the breaks, the cursor could jump to the start;
    // it has to end after the last character, where typing goes on.
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << name;
    // Undo and redo replay stored edits, which could bring the raw break back.
    memo->undo();
    memo->redo();
    EXPECT_FALSE(memo->toPlainText().contains('\n')) << name;
    EXPECT_EQ(memo->document()->blockCount(), 1) << name;
  }
}

TEST(DLGNewEditor, TabLeavesTheMemosAndEnterThereAcceptsTheEditor) {
  for (const char* name : {"memDesc", "memComment"}) {
    TfrmDLGNewEditor dlg(kImageVariant);
    dlg.SetValues(Sample());
    testsupport::ModalAnswer answer([&](QWidget*) {
      auto* memo = dlg.findChild<TLineMemo*>(name);
      // A widget on a hidden page cannot take the focus, so the memo's page is brought up first:
      // node 1 for the description, 2 for the comment, counting the preview as 0. The comparison
      // goes through std::string because two char pointers would be compared by address.
      testsupport::child<TSelectorPages>(&dlg, "selector")->SelectNode(testsupport::child<TSelectorPages>(&dlg, "selector")->Node(name == std::string("memDesc") ? 1 : 2));
      memo->setFocus();
      memo->moveCursor(QTextCursor::End);
      QTest::keyClick(memo, Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), memo) << name << ": Tab moves on";
      memo->setFocus();
      QTest::keyClicks(memo, "!");
      // Return has to accept the editor from inside the memo; this is what ends exec() below.
      QTest::keyClick(memo, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted) << name;
    EXPECT_TRUE(answer.answered());
    const QString text = dlg.findChild<TLineMemo*>(name)->toPlainText();
    EXPECT_TRUE(text.endsWith("!")) << name << ": " << text.toStdString();
    EXPECT_FALSE(text.contains('\t') || text.contains('\n')) << name;
  }
}

TEST(DLGNewEditor, EnterInTheTagBoxAddsTheTypedTagsAndKeepsTheEditorOpen) {
  TfrmDLGNewEditor dlg(kImageVariant);
  dlg.SetValues(Sample());
  testsupport::ModalAnswer answer([&](QWidget*) {
    testsupport::child<TSelectorPages>(&dlg, "selector")->SelectNode(testsupport::child<TSelectorPages>(&dlg, "selector")->Node(4));
    testsupport::child<TTagEdit>(&dlg, "txtTag")->setFocus();
    QTest::keyClicks(testsupport::child<TTagEdit>(&dlg, "txtTag"), "red, blue,,sand");
    QTest::keyClick(testsupport::child<TTagEdit>(&dlg, "txtTag"), Qt::Key_Return);
    // The first Return is used up by the box, which turns the text into tags and empties itself.
    EXPECT_TRUE(dlg.isVisible()) << "Enter with a typed tag closed the editor";
    EXPECT_TRUE(testsupport::child<TTagEdit>(&dlg, "txtTag")->text().isEmpty());
    // With nothing typed, Enter is the dialog's again.
    QTest::keyClick(testsupport::child<TTagEdit>(&dlg, "txtTag"), Qt::Key_Return);
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  // Each piece between commas is a tag of its own; SAND is held already.
  EXPECT_EQ(dlg.Values().Tags, QStringList({"SAND", "sun", "RED", "BLUE"}));
}

TEST(DLGNewEditor, TheCommentTakesNoMoreThan1024TypedOrPastedCharactersButKeepsALongerStoredOne) {
  TfrmDLGNewEditor dlg(kImageVariant);
  TLineMemo* memo = testsupport::child<TLineMemo>(&dlg, "memComment");
  memo->setPlainText(QString(1020, 'a'));
  // Filling leaves the cursor at the start. There is room for 4 more characters, 1020 + 4 = 1024,
  // so of the six keys b, c, d and e get in.
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "bcdefg");
  EXPECT_EQ(memo->toPlainText(), QString(1020, 'a') + "bcde");
  QApplication::clipboard()->setText("xyz");
  memo->paste();
  EXPECT_EQ(memo->toPlainText().size(), 1024);
  // A pasted text replacing a selection gets the room the selection leaves.
  memo->moveCursor(QTextCursor::Start);
  // Selects the first a, which frees one place: x gets in, y and z are cut off, and the length
  // stays 1 + 1019 + 4 = 1024.
  memo->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
  memo->paste();
  EXPECT_EQ(memo->toPlainText(), "x" + QString(1019, 'a') + "bcde");

  TEntryEditorValues v = Sample();
  // The limit holds for typing and pasting. A stored comment of 2000 characters has to come back
  // whole, or opening and accepting the editor would shorten it.
  v.Comment = QString(2000, 'c');
  dlg.SetValues(v);
  EXPECT_EQ(dlg.Values().Comment, v.Comment);
}

}  // namespace

#include "test_dlgneweditor.moc"
