/*
 * Drives the new-file wizard through its child widgets, found by object name, and checks what the
 * user sees and what Values() hands back. A modal box blocks the click that opens it, so such
 * clicks run inside Answering, which gets its answers beforehand in the order the boxes come up.
 * Page buttons and the progress bar are refreshed by tmrUpdate, so the tests fire that timer by
 * hand before looking at them. The wizards are built afresh for each test or loop round, so no
 * section list or sorting carries over.
 */
#include "collection/variant.h"
#include "dialogs/dlgtags.h"
#include "dialogs/pathedit.h"
#include "dialogs/wiznew.h"
#include "dialog_answers.h"
#include "widgets/tagedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace dlgtest;

namespace {

// Keeps the display order, so comparing with the result checks the order of the sections as well
// as their names.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Answers the name prompt that btnAdd opens. With a warning pointer a second answer is queued for
// the box that follows a refused name, and its text lands in *warning; with null only the prompt
// is answered.
void AddSection(TfrmWizNew& wiz, const QString& name, QString* warning = nullptr) {
  std::vector<Answer> answers = {Typed(name)};
  if (warning) answers.push_back(Warning(warning));
  Answering(answers, [&] { testsupport::child<QToolButton>(&wiz, "btnAdd")->click(); });
}

}  // namespace

TEST(WizNew, PagesFollowNextAndBackAndNextNeedsAFileNameFirst) {
  TfrmWizNew wiz(kImageVariant);
  EXPECT_EQ(wiz.windowTitle(), "Pictavo :: New File Wizard");
  ASSERT_EQ(testsupport::child<QStackedWidget>(&wiz, "nbWiz")->count(), 4);
  EXPECT_EQ(testsupport::child<QStackedWidget>(&wiz, "nbWiz")->currentWidget(), testsupport::child<QWidget>(&wiz, "pgIntro"));
  EXPECT_FALSE(testsupport::child<QPushButton>(&wiz, "btnNext")->isEnabled()) << "no file name yet";
  EXPECT_FALSE(testsupport::child<QPushButton>(&wiz, "btnBack")->isEnabled());

  // The enabled state is looked at only after the timer has been fired, because setText alone is
  // not counted on to refresh the buttons.
  testsupport::child<TPathEdit>(&wiz, "feFilename")->setText("  ");
  testsupport::fireTimer(&wiz, "tmrUpdate");
  EXPECT_FALSE(testsupport::child<QPushButton>(&wiz, "btnNext")->isEnabled()) << "blanks are no file name";
  testsupport::child<TPathEdit>(&wiz, "feFilename")->setText("/tmp/new.Pictavo");
  testsupport::fireTimer(&wiz, "tmrUpdate");
  EXPECT_TRUE(testsupport::child<QPushButton>(&wiz, "btnNext")->isEnabled());

  // Three pages follow the intro, but pgCompleted stands twice: a fourth Next must leave the
  // wizard where it is. The index runs 1, 2, 3, 3 and the bar follows it, so its maximum is the
  // last index, 3, and not the page count, 4.
  const QWidget* expected[] = {testsupport::child<QWidget>(&wiz, "pgProperties"), testsupport::child<QWidget>(&wiz, "pgSections"), testsupport::child<QWidget>(&wiz, "pgCompleted"), testsupport::child<QWidget>(&wiz, "pgCompleted")};
  for (const QWidget* page : expected) {
    // An ordinary click() does nothing on a disabled button, so in the last round it could not
    // show that the Next handler itself stops at the end.
    testsupport::triggerAnyway(&wiz, "btnNext");
    testsupport::fireTimer(&wiz, "tmrUpdate");
    EXPECT_EQ(testsupport::child<QStackedWidget>(&wiz, "nbWiz")->currentWidget(), page);
    EXPECT_EQ(testsupport::child<QProgressBar>(&wiz, "pbar")->maximum(), 3);
    EXPECT_EQ(testsupport::child<QProgressBar>(&wiz, "pbar")->value(), testsupport::child<QStackedWidget>(&wiz, "nbWiz")->currentIndex());
  }
  EXPECT_FALSE(testsupport::child<QPushButton>(&wiz, "btnNext")->isEnabled()) << "last page";
  EXPECT_TRUE(testsupport::child<QPushButton>(&wiz, "btnBack")->isEnabled());
  // Three steps lead from index 3 back to the intro; the fourth tests the lower bound. The timer
  // is not fired in between, so the handler has to hold the page in range without help from a
  // disabled button.
  for (int i = 0; i < 4; ++i) testsupport::triggerAnyway(&wiz, "btnBack");
  testsupport::fireTimer(&wiz, "tmrUpdate");
  EXPECT_EQ(testsupport::child<QStackedWidget>(&wiz, "nbWiz")->currentWidget(), testsupport::child<QWidget>(&wiz, "pgIntro"));
  EXPECT_FALSE(testsupport::child<QPushButton>(&wiz, "btnBack")->isEnabled());
}

TEST(WizNew, FinishHandsBackWhatWasTypedAndTheSectionsInOrder) {
  TfrmWizNew wiz(kImageVariant);
  EXPECT_EQ(testsupport::child<QComboBox>(&wiz, "cboCategory")->currentText(), "General");
  EXPECT_EQ(testsupport::child<QComboBox>(&wiz, "cboCategory")->count(), 7);
  EXPECT_EQ(testsupport::child<QLineEdit>(&wiz, "txtWebsite")->text(), "http://");
  EXPECT_EQ(testsupport::child<QLineEdit>(&wiz, "txtCopyright")->text(), "Copyright © 2023, <Your name here>");

  wiz.SetAuthorDetails("Ann", "ann@example.org", "https://ann.example.org");
  testsupport::child<TPathEdit>(&wiz, "feFilename")->setText("/tmp/trip.Pictavo");
  testsupport::child<QLineEdit>(&wiz, "txtTitle")->setText("Trip");
  testsupport::child<QLineEdit>(&wiz, "txtSubject")->setText("Holidays");
  // setEditText changes only the edit line of an editable combo box and selects no item, so
  // Values() has to take the edited text.
  testsupport::child<QComboBox>(&wiz, "cboCategory")->setEditText("Travel");
  testsupport::child<TTagEdit>(&wiz, "txtTags")->setText("SEA,SUN");
  // Added against the alphabet: a list that sorted itself unasked would hand back Alpha first.
  AddSection(wiz, "Zeta");
  AddSection(wiz, "Alpha");
  testsupport::child<QPushButton>(&wiz, "BitBtn4")->click();
  EXPECT_EQ(wiz.result(), QDialog::Accepted);
  const TWizardValues v = wiz.Values();
  EXPECT_EQ(v.FileName, "/tmp/trip.Pictavo");
  EXPECT_EQ(v.Title, "Trip");
  EXPECT_EQ(v.Author, "Ann");
  EXPECT_EQ(v.EMail, "ann@example.org");
  EXPECT_EQ(v.Website, "https://ann.example.org");
  EXPECT_EQ(v.Subject, "Holidays");
  EXPECT_EQ(v.Category, "Travel");
  EXPECT_EQ(v.Copyright, "Copyright © 2023, <Your name here>");
  EXPECT_EQ(v.Tags, "SEA,SUN");
  EXPECT_EQ(v.Sections, (QStringList{"Zeta", "Alpha"}));
}

TEST(WizNew, CancelEndsWithTheCancelResult) {
  TfrmWizNew wiz(kImageVariant);
  // Accepting first gives the check its force. A new QDialog already has the result 0, which
  // equals Rejected, so without this click the test would pass even if BitBtn1 did nothing.
  testsupport::child<QPushButton>(&wiz, "BitBtn4")->click();
  testsupport::child<QPushButton>(&wiz, "BitBtn1")->click();
  EXPECT_EQ(wiz.result(), QDialog::Rejected);
}

TEST(WizNew, AddRefusesANameHeldInAnyLetterCaseAndEditDoesNot) {
  TfrmWizNew wiz(kImageVariant);
  QString prompt, title;
  // The title can only be read while the box is open, so this answer notes it first and then
  // passes the box on to Typed, which stores the prompt and types the name.
  Answering({[&](QWidget* w) {
              title = w->windowTitle();
              Typed("Beach", &prompt)(w);
            }},
            [&] { testsupport::child<QToolButton>(&wiz, "btnAdd")->click(); });
  EXPECT_EQ(title, "Pictavo");
  EXPECT_EQ(prompt, "Enter a name for your section:");
  QString warning;
  AddSection(wiz, "BEACH", &warning);
  EXPECT_EQ(warning, "Cannot have two sections with the same name!");
  // An empty name adds no row: Dunes comes directly after Beach in the rows checked next.
  AddSection(wiz, "");
  AddSection(wiz, "Dunes");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"Beach", "Dunes"}));

  testsupport::child<QListWidget>(&wiz, "lbSections")->setCurrentRow(1);
  QString preset;
  // preset receives the text the prompt opens with, which must be the name of the selected row.
  // The typed name equals row 0 except for its letter case, so Add would have refused it.
  Answering({Typed("beach", nullptr, &preset)}, [&] { testsupport::child<QToolButton>(&wiz, "btnEdit")->click(); });
  EXPECT_EQ(preset, "Dunes");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"Beach", "beach"})) << "an edit is not tested for doubles";
  Answering({Typed("", nullptr, nullptr)}, [&] { testsupport::child<QToolButton>(&wiz, "btnEdit")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"Beach", "beach"})) << "an empty answer changes nothing";
}

TEST(WizNew, SortKeepsTheListSortedUntilAnEdit) {
  TfrmWizNew wiz(kImageVariant);
  // The names tell two kinds of sorting apart. By character code Cliffs would come first, as
  // capitals precede small letters; ignoring case gives beach, Cliffs, pines.
  for (const char* name : {"pines", "Cliffs", "beach"}) AddSection(wiz, name);
  Answering({Asked("No")}, [&] { testsupport::child<QToolButton>(&wiz, "btnSort")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"pines", "Cliffs", "beach"}));
  QString question;
  Answering({Asked("Yes", &question)}, [&] { testsupport::child<QToolButton>(&wiz, "btnSort")->click(); });
  EXPECT_EQ(question, "Are you sure?");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"beach", "Cliffs", "pines"}));
  // The sorting outlasts the click: the new name goes between Cliffs and pines instead of to the
  // end.
  AddSection(wiz, "Dunes");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"beach", "Cliffs", "Dunes", "pines"}));

  testsupport::child<QListWidget>(&wiz, "lbSections")->setCurrentRow(0);
  Answering({Typed("Zeta")}, [&] { testsupport::child<QToolButton>(&wiz, "btnEdit")->click(); });
  // The edited row stayed at index 0 although Zeta belongs last, and the edit ended the sorting,
  // so Alps is appended.
  AddSection(wiz, "Alps");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), (QStringList{"Zeta", "Cliffs", "Dunes", "pines", "Alps"}));
}

TEST(WizNew, DeleteRemovesTheSelectedRowsUnlessTheAnswerIsNo) {
  // Rows 0 and 2 of a, b, c, d are selected, so a deletion leaves b and d. The answer "close"
  // deletes as well, which means that only No keeps the rows.
  const struct {
    const char* answer;
    QStringList after;
  } cases[] = {{"No", {"a", "b", "c", "d"}}, {"Yes", {"b", "d"}}, {"close", {"b", "d"}}};
  for (const auto& c : cases) {
    TfrmWizNew wiz(kImageVariant);
    for (const char* name : {"a", "b", "c", "d"}) AddSection(wiz, name);
    // The two rows are not neighbours, which catches a removal by stale index: once a is gone,
    // index 2 is d and no longer c.
    testsupport::child<QListWidget>(&wiz, "lbSections")->item(0)->setSelected(true);
    testsupport::child<QListWidget>(&wiz, "lbSections")->item(2)->setSelected(true);
    Answering({Asked(c.answer)}, [&] { testsupport::child<QToolButton>(&wiz, "btnDelete")->click(); });
    EXPECT_EQ(Rows(testsupport::child<QListWidget>(&wiz, "lbSections")), c.after) << c.answer;
  }
}

TEST(WizNew, TagButtonTicksTheTypedTagsAndPutsTheTickedOnesBackInCapitals) {
  TfrmWizNew wiz(kImageVariant);
  wiz.SetKnownTags({"blue"}, {"SKY"});
  // Mixed case, a stray blank and an empty piece between two commas: three tags must come out, in
  // capitals and sorted, not four.
  testsupport::child<TTagEdit>(&wiz, "txtTags")->setText("red, Blue ,,green");
  QStringList checked;
  Answering({[&](QWidget* w) {
              auto* picker = qobject_cast<TfrmDLGTags*>(w);
              ASSERT_NE(picker, nullptr);
              // Read before sky is ticked, so that checked holds just what came from the text
              // field. The text checked at the end then has SKY as its fourth tag.
              checked = picker->CheckedTags();
              picker->CheckTag("sky");
              picker->findChild<QPushButton*>("btnOK")->click();
            }},
            [&] { testsupport::child<TTagEdit>(&wiz, "txtTags")->Button()->trigger(); });
  EXPECT_EQ(checked, (QStringList{"BLUE", "GREEN", "RED"}));
  EXPECT_EQ(testsupport::child<TTagEdit>(&wiz, "txtTags")->text(), "BLUE,GREEN,RED,SKY");
}

TEST(WizNew, FileButtonAsksForANewCollectionFile) {
  // Both variants are held to the same expectations: the wizard asks for a Pictavo file in the
  // movie program too.
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    QTemporaryDir dir;
    TfrmWizNew wiz(*v);
    QString title;
    QStringList filters;
    Answering({[&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                filters = dialog->nameFilters();
                // The name is chosen without an extension, so trip must arrive in the field as
                // trip.Pictavo. The mode and the filters are read first, while the dialog is still
                // open.
                Choose(QStringList{dir.filePath("trip")}, &title)(w);
              }},
              [&] { testsupport::child<TPathEdit>(&wiz, "feFilename")->Button()->trigger(); });
    EXPECT_EQ(title, "Create New Collection File");
    EXPECT_EQ(filters, (QStringList{"Pictavo Files (*.Pictavo)"}));
    EXPECT_EQ(testsupport::child<TPathEdit>(&wiz, "feFilename")->text(), dir.filePath("trip.Pictavo")) << "the default extension";
  }
}
