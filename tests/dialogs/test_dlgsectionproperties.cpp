/*
 * Checks the section properties dialog by filling it from a record, working its child widgets, and
 * comparing the record it gives back. SetValues() comes first and Values() last; between them the
 * tests press buttons, type keys and answer the boxes that open. Modal answers are armed before
 * the command that opens the window, since that command blocks until the window closes. Web
 * addresses are caught inside the process, so no browser starts. The generated moc file is
 * included at the end because a class with Q_OBJECT is defined in this source file.
 */
#include "collection/variant.h"
#include "dialogs/dlgsectionproperties.h"
#include "dialogs/dlgtags.h"
#include "dialogs/linememo.h"
#include "dialogs/pathedit.h"
#include "shared/boxes/askbox.h"
#include "support/modal.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

namespace {

// The values are picked to show unwanted clean-up: " pine" has a leading blank and lower case, and
// the notes have an empty middle line. OAK is both a tag of the section and in the tag cloud,
// while ASH and SKY are not yet tags of the section, which the picker test relies on.
TSectionProperties Sample() {
  TSectionProperties v;
  v.Title = "Trees";
  v.Summary = "Old trees";
  v.Category = "Nature";
  v.SubCategory = "Forest";
  v.Rating = 7;
  v.Subject = "Ann";
  v.SubjectURL = "https://example.org/ann";
  v.SubjectNotes = "Painter";
  v.SubjectBio = "Born 1900";
  v.AssociatedDir = "/pictures/trees/";
  v.Tags = {"OAK", " pine"};
  v.Notes = {"one", "", "three"};
  v.CategoryRows = {"Nature", "People"};
  v.TagCloud = {"OAK", "ASH"};
  v.GlobalTags = {"SKY"};
  return v;
}

QStringList Tags(const TfrmDLGNewSectionProperties& dlg) { return dlg.Values().Tags; }

// Arms the answer, runs the command, then checks that a window really came up. Without that last
// check, a command that opened nothing would skip the expectations inside the answer and could
// pass unnoticed.
void WithModal(std::function<void(QWidget*)> answer, std::function<void()> command) {
  testsupport::ModalAnswer armed(std::move(answer));
  command();
  EXPECT_TRUE(armed.answered());
}

// Collects the web addresses the dialog hands to the desktop instead of opening them.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its slot name, so "Open" must match the slot below and the class needs
  // Q_OBJECT. Handlers are registered per scheme for the whole process.
  UrlCatcher() {
    QDesktopServices::setUrlHandler("http", this, "Open");
    QDesktopServices::setUrlHandler("https", this, "Open");
  }
  // Removing the handlers gives later tests in the same process the normal desktop handling again.
  ~UrlCatcher() override {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
  }
  QStringList opened;
 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

}  // namespace

TEST(DLGNewSectionProperties, OkHandsBackTheRecordWithTheEditsAndTheRatingLabelFollows) {
  TfrmDLGNewSectionProperties dlg(kMovieVariant);
  // These first checks run before SetValues() and fix the state of a new dialog: rating 0 and the
  // general page in front.
  EXPECT_EQ(dlg.windowTitle(), "Hoardex :: Pictavo :: Section Properties :: ");
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stRating")->text(), "Rating (0) : ");
  EXPECT_EQ(testsupport::child<QStackedWidget>(&dlg, "nbSelector")->currentWidget()->objectName(), "pgGeneral");
  dlg.SetValues(Sample());
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stRating")->text(), "Rating (7) : ");
  // The title can only be looked at here, yet it must still come back unchanged in the record, as
  // checked at the end.
  EXPECT_TRUE(testsupport::child<QLineEdit>(&dlg, "txtProp_Title")->isReadOnly());
  EXPECT_FALSE(testsupport::child<QLineEdit>(&dlg, "txtProp_Title")->isEnabled());
  // The sample has two category rows, and the sub-category box offers two entries as well; its
  // current value "Forest" does not add a third.
  EXPECT_EQ(testsupport::child<QComboBox>(&dlg, "cboProp_SubCategory")->count(), 2);

  testsupport::ModalAnswer answer([](QWidget* w) {
    auto* rating = qobject_cast<QScrollBar*>(testsupport::child(w, "sbRating"));
    // One step takes the rating from 7 to 8, and the label follows at once. After setValue(10) a
    // further step changes nothing, which shows that 10 is the top of the range.
    rating->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(qobject_cast<QLabel*>(testsupport::child(w, "stRating"))->text(), "Rating (8) : ");
    rating->setValue(10);
    rating->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    testsupport::setField(w, "cboProp_Category", "Birds");
    testsupport::setField(w, "memProp_Notes", "new notes");
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(answer.answered());
  // Three fields were edited; the others must equal the sample exactly, so " pine" keeps its blank
  // and case. The typed category "Birds" becomes the value but is not added to the category rows.
  const TSectionProperties got = dlg.Values();
  const TSectionProperties want = Sample();
  EXPECT_EQ(got.Rating, 10);
  EXPECT_EQ(testsupport::child<QLabel>(&dlg, "stRating")->text(), "Rating (10) : ");
  EXPECT_EQ(got.Category, "Birds");
  EXPECT_EQ(got.Notes, QStringList({"new notes"}));
  EXPECT_EQ(got.Title, want.Title);
  EXPECT_EQ(got.Summary, want.Summary);
  EXPECT_EQ(got.SubCategory, want.SubCategory);
  EXPECT_EQ(got.Subject, want.Subject);
  EXPECT_EQ(got.SubjectURL, want.SubjectURL);
  EXPECT_EQ(got.SubjectNotes, want.SubjectNotes);
  EXPECT_EQ(got.SubjectBio, want.SubjectBio);
  EXPECT_EQ(got.AssociatedDir, want.AssociatedDir);
  EXPECT_EQ(got.Tags, want.Tags);
  EXPECT_EQ(got.CategoryRows, want.CategoryRows);
}

TEST(DLGNewSectionProperties, TabLeavesTheSubjectMemosAndEnterPressesOkInsteadOfBreakingTheLine) {
  for (const bool bio : {false, true}) {
    TfrmDLGNewSectionProperties dlg(kImageVariant);
    TLineMemo* memo = bio ? testsupport::child<TLineMemo>(&dlg, "memProp_SubjectBio") : testsupport::child<TLineMemo>(&dlg, "memProp_SubjectNotes");
    testsupport::ModalAnswer answer([&](QWidget*) {
      // The memo's page has to be in front first, as a widget on a hidden page cannot take the
      // keyboard focus.
      testsupport::child<TSelectorPages>(&dlg, "selector")->SelectNode(testsupport::child<TSelectorPages>(&dlg, "selector")->Node(1));
      memo->setFocus();
      QTest::keyClicks(memo, "Born");
      // Tab must move the focus on and insert nothing; the exact comparison with "Born" at the end
      // would reveal a stray tab character.
      QTest::keyClick(memo, Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), memo);
      memo->setFocus();
      // No button is clicked in this answer, so exec() can only return Accepted if Return in the
      // memo reaches OK. The unchanged text shows that it added no line break either.
      QTest::keyClick(memo, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(memo->toPlainText(), "Born") << memo->objectName().toStdString();
  }
}

TEST(DLGNewSectionProperties, TagsAreAddedOnceUpperCasedAndEditedInPlace) {
  TfrmDLGNewSectionProperties dlg(kImageVariant);
  dlg.SetValues(Sample());
  // " Birch " is trimmed and upper-cased to BIRCH, and the box is emptied once the tag is in the
  // list.
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText(" Birch ");
  testsupport::child<QToolButton>(&dlg, "ToolButton1")->click();
  EXPECT_TRUE(testsupport::child<TTagEdit>(&dlg, "txtTag")->text().isEmpty());
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText("bIRCH");
  // The button inside the edit box adds a tag just as ToolButton1 does. "bIRCH" becomes BIRCH,
  // which is listed already, so nothing is added and the text stays for the user to correct.
  testsupport::child<TTagEdit>(&dlg, "txtTag")->Button()->trigger();
  EXPECT_EQ(testsupport::child<TTagEdit>(&dlg, "txtTag")->text(), "bIRCH") << "a tag already listed stays in the box";
  // An empty box counts as a tag too: the first click adds "", and the second finds it listed, so
  // the expected list has just one empty entry.
  testsupport::child<TTagEdit>(&dlg, "txtTag")->clear();
  testsupport::child<QToolButton>(&dlg, "ToolButton1")->click();
  testsupport::child<QToolButton>(&dlg, "ToolButton1")->click();
  EXPECT_EQ(Tags(dlg), QStringList({"OAK", " pine", "BIRCH", ""}));

  // With row 1 selected, " fir" replaces " pine" as FIR, in the same position and with the same
  // trimming and upper-casing as an added tag.
  testsupport::child<QListWidget>(&dlg, "lbTags")->setCurrentRow(1);
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText(" fir");
  testsupport::child<QToolButton>(&dlg, "ToolButton2")->click();
  // Clearing the selection leaves the current row as it was. "elm" must not appear in the list, so
  // the edit goes by the selection and does nothing without one.
  testsupport::child<QListWidget>(&dlg, "lbTags")->clearSelection();
  testsupport::child<TTagEdit>(&dlg, "txtTag")->setText("elm");
  testsupport::child<QToolButton>(&dlg, "ToolButton2")->click();
  EXPECT_EQ(Tags(dlg), QStringList({"OAK", "FIR", "BIRCH", ""}));
}

// Closing the question by its icon deletes the tag just as Yes does; only No keeps it. The notes
// question further down treats the icon as No, so the two must not be merged.
TEST(DLGNewSectionProperties, DeleteRemovesTheSelectedTagUnlessTheAnswerIsNo) {
  const struct {
    const char* what;
    std::function<void(QWidget*)> answer;
    QStringList after;
  } cases[] = {
      {"Yes", [](QWidget* b) { testsupport::clickButton(b, "BitBtn1"); }, {"OAK"}},
      {"No", [](QWidget* b) { testsupport::clickButton(b, "BitBtn2"); }, {"OAK", " pine"}},
      {"close icon", [](QWidget* b) { testsupport::closeByIcon(b); }, {"OAK"}},
  };
  for (const auto& c : cases) {
    TfrmDLGNewSectionProperties dlg(kImageVariant);
    dlg.SetValues(Sample());
    testsupport::child<QListWidget>(&dlg, "lbTags")->setCurrentRow(1);
    QString question;
    WithModal(
        [&](QWidget* w) {
          // The cast also proves that the program's own question box came up and not some other
          // window.
          auto* box = qobject_cast<TfrmAsk*>(w);
          ASSERT_NE(box, nullptr);
          question = testsupport::child<QTextEdit>(box, "Memo1")->toPlainText();
          c.answer(w);
        },
        [&] { testsupport::child<QToolButton>(&dlg, "ToolButton4")->click(); });
    EXPECT_EQ(question, "Are you sure?");
    EXPECT_EQ(Tags(dlg), c.after) << c.what;
  }
}

TEST(DLGNewSectionProperties, PickerAddsCheckedTagsNotListedAndGlobalTagsRunTheCommand) {
  TfrmDLGNewSectionProperties dlg(kImageVariant);
  dlg.SetValues(Sample());
  QStringList offered;
  WithModal(
      [&](QWidget* w) {
        auto* picker = qobject_cast<TfrmDLGTags*>(w);
        ASSERT_NE(picker, nullptr);
        // Records each row with a "*" if it is already checked, then checks it. The expected list
        // has no star, so the picker opens with nothing checked, not even OAK, which the section
        // already has.
        for (int i = 0; i < testsupport::child<QListWidget>(picker, "lbTags")->count(); ++i) {
          QListWidgetItem* row = testsupport::child<QListWidget>(picker, "lbTags")->item(i);
          offered << row->text() + (row->checkState() == Qt::Checked ? "*" : "");
          row->setCheckState(Qt::Checked);
        }
        testsupport::clickButton(w, "btnOK");
      },
      [&] { testsupport::child<QToolButton>(&dlg, "ToolButton6")->click(); });
  // The picker shows the tag cloud {OAK, ASH} and the global tags {SKY} together in sorted order.
  // " pine" belongs only to the section and is not offered. With all three checked, OAK is skipped
  // as already listed, while ASH and SKY go to the end.
  EXPECT_EQ(offered, QStringList({"ASH", "OAK", "SKY"}));
  EXPECT_EQ(Tags(dlg), QStringList({"OAK", " pine", "ASH", "SKY"}));

  EXPECT_FALSE(testsupport::child<QToolButton>(&dlg, "ToolButton8")->isEnabled());
  int runs = 0;
  // The button stays disabled until a command is set. The command here changes the global tags
  // while the dialog is open, as an editor for them would.
  dlg.SetGlobalTagsCommand([&] {
    ++runs;
    dlg.SetGlobalTags({"MOON"});
  });
  ASSERT_TRUE(testsupport::child<QToolButton>(&dlg, "ToolButton8")->isEnabled());
  testsupport::child<QToolButton>(&dlg, "ToolButton8")->click();
  EXPECT_EQ(runs, 1);
  WithModal(
      [&](QWidget* w) {
        // Index 1 places MOON between ASH and OAK, so the picker is filled anew from the current
        // global tags each time it opens. Cancelling then leaves the section at its four tags.
        EXPECT_EQ(qobject_cast<TfrmDLGTags*>(w)->IndexOfTag("MOON"), 1);
        testsupport::clickButton(w, "btnCancel");
      },
      [&] { testsupport::child<QToolButton>(&dlg, "ToolButton6")->click(); });
  EXPECT_EQ(Tags(dlg).size(), 4);
}

TEST(DLGNewSectionProperties, OnlyWebAddressesAreHandedToTheDesktop) {
  UrlCatcher catcher;
  const struct {
    QString address;
    bool opened;
  } cases[] = {
      {"example.org/ann", false},
      {"www.example.org", false},
      {"HTTPS://example.org/ann", true},
      {"hTTp://example.org", true},
      {"ftp://example.org", false},
  };
  for (const auto& c : cases) {
    TfrmDLGNewSectionProperties dlg(kImageVariant);
    testsupport::child<QLineEdit>(&dlg, "txtProp_SubjectURL")->setText(c.address);
    // The catcher serves all the cases, so addresses from the case before must be dropped or the
    // count would include them.
    catcher.opened.clear();
    testsupport::child<QPushButton>(&dlg, "btnOpenURL")->click();
    EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0) << c.address.toStdString();
  }
}

// Losing the notes takes an explicit Yes: closing the question by its icon keeps them, the
// opposite of what it does when deleting a tag.
TEST(DLGNewSectionProperties, NotesAreClearedOnlyOnYes) {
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
    TfrmDLGNewSectionProperties dlg(kImageVariant);
    dlg.SetValues(Sample());
    QString question;
    WithModal(
        [&](QWidget* w) {
          question = testsupport::child<QTextEdit>(qobject_cast<TfrmAsk*>(w), "Memo1")->toPlainText();
          c.answer(w);
        },
        [&] { testsupport::child<QToolButton>(&dlg, "ToolButton7")->click(); });
    EXPECT_EQ(question, "This will clear your notes, are you sure?");
    // Cleared notes come back as a list with no lines, not as a list holding one empty line.
    EXPECT_EQ(dlg.Values().Notes.isEmpty(), c.cleared) << c.what;
  }
}

#include "test_dlgsectionproperties.moc"
