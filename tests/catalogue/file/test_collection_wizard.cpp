/*
 * Drives the new-collection command from start to finish by answering each dialog it opens, then
 * checks the window and the written file. An answer is a callable that receives the open dialog,
 * reads or fills its child widgets and closes it. A test queues its answers before running the
 * command, since the dialogs open while the command runs, and their order must match the order in
 * which the dialogs appear. What the answers read goes out through pointers or references to the
 * test's locals, which are compared once the command has returned.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "catalogue/window_fixture.h"
#include "dialogs/dlgfileproperties.h"
#include "dialogs/pathedit.h"
#include "dialogs/wiznew.h"
#include "shared/bigini.h"
#include "widgets/tagedit.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// Fills the wizard as a person would and presses Finish.
Answer FillWizard(const QString& fileName, const QStringList& sections, QString* author = nullptr) {
  // Captures by value because the lambda runs when the wizard opens, after this function has
  // returned and its reference parameters may be gone. The author pointer is copied too, so its
  // target must outlive the command.
  return [=](QWidget* w) {
    auto* wiz = qobject_cast<TfrmWizNew*>(w);
    ASSERT_NE(wiz, nullptr) << "expected the wizard, got " << w->metaObject()->className();
    // Read before anything is typed, so it shows what the wizard itself put in the box.
    if (author) *author = testsupport::child<QLineEdit>(wiz, "txtAuthor")->text();
    testsupport::child<TPathEdit>(wiz, "feFilename")->setText(fileName);
    testsupport::child<QLineEdit>(wiz, "txtTitle")->setText("Trip");
    testsupport::child<QLineEdit>(wiz, "txtSubject")->setText("Holidays");
    testsupport::child<QComboBox>(wiz, "cboCategory")->setEditText("Travel");
    testsupport::child<TTagEdit>(wiz, "txtTags")->setText("SEA,SUN");
    // The names go straight into the list widget, so repeated or reserved ones are still there
    // when Finish is pressed.
    for (const QString& name : sections) testsupport::child<QListWidget>(wiz, "lbSections")->addItem(name);
    testsupport::child<QPushButton>(wiz, "BitBtn4")->click();
  };
}

// Keeps the title the properties dialog was filled with and closes it.
Answer PropertiesShown(QString* title) {
  return [title](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGNewFileProperties*>(w);
    ASSERT_NE(dialog, nullptr) << "expected the properties dialog, got " << w->metaObject()->className();
    *title = testsupport::child<QLineEdit>(dialog, "txtTitle")->text();
    dialog->reject();
  };
}

// Takes column 0 of the top-level nodes in tree order, so a comparison also checks the order of
// the sections.
QStringList NodeTexts(QTreeWidget* tree) {
  QStringList texts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
  return texts;
}

class CollectionWizard : public EachVariant<> {};

TEST_P(CollectionWizard, FinishCreatesTheCollectionWithItsSectionsAndOpensItsProperties) {
  Form->FOptions.Username = "ann";
  const QString target = Path("new" + V().CollectionExt);
  QString author, shownTitle, warning;
  // The warning comes between the wizard and the properties dialog. Of the four names, "alpha"
  // repeats "Alpha" when case is ignored and "Bookmarks" is refused as well, which leaves Zeta and
  // Alpha in the order they were entered, not sorted.
  AnswerChain answers({FillWizard(target, {"Zeta", "Alpha", "alpha", "Bookmarks"}, &author),
                       Warning(&warning), PropertiesShown(&shownTitle)});
  Form->action("actFileNewWizard")->trigger();
  EXPECT_EQ(answers.answered(), 3);
  EXPECT_EQ(author, "ann");
  EXPECT_EQ(shownTitle, "Trip");
  EXPECT_TRUE(warning.contains("alpha\nBookmarks")) << warning.toStdString();

  EXPECT_EQ(Form->Document().FileName(), target);
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(NodeTexts(Form->tvSections), (QStringList{"Zeta", "Alpha"}));
  EXPECT_EQ(Form->StatusText(), "New Wizard Collection Creation Completed For [new" + V().CollectionExt + "]");
  TBigIniFile ini(target);
  QStringList sections;
  ini.ReadNumberedList("Sections", sections);
  EXPECT_EQ(sections, (QStringList{"Zeta", "Alpha"}));
  EXPECT_EQ(ini.ReadString("Header", "CreatedBy", ""), "ann");
  EXPECT_FALSE(ini.ReadString("Header", "CreatedOn", "").isEmpty());
  EXPECT_FALSE(ini.ReadString("Header", "CreatedDate", "").isEmpty());
  // A GUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(ini.ReadString("Header", "UniqueCollectionID", "").size(), 38);
  // The default "?" tells a missing key from a stored count of 0.
  EXPECT_EQ(ini.ReadString("Zeta", "Count", "?"), "0");
  // The properties reach the file with the save.
  const QByteArray bytes = ReadBytes(target);
  for (const char* text : {"Trip", "Holidays", "Travel", "SEA,SUN"}) EXPECT_TRUE(bytes.contains(text)) << text;
}

TEST_P(CollectionWizard, WithoutSectionsTheFileHasItsHeaderAndAnEmptyList) {
  const QString target = Path("bare" + V().CollectionExt);
  QString shownTitle;
  // With no sections there is nothing to refuse, so no warning stands between the two dialogs.
  AnswerChain answers({FillWizard(target, {}), PropertiesShown(&shownTitle)});
  testsupport::RunNamedCommand(*Form, "actFileNewWizard");
  EXPECT_EQ(answers.answered(), 2);
  TBigIniFile ini(target);
  EXPECT_EQ(ini.ReadString("Sections", "Count", "?"), "0");
  EXPECT_EQ(ini.ReadString("Header", "UniqueCollectionID", "").size(), 38);
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
}

// GoogleTest runs a TEST_P only for an instantiated suite; without this line the cases above would
// not run.
INSTANTIATE_FOR_EACH_VARIANT(CollectionWizard);

TEST_F(WindowTest, WizardCancelledKeepsTheOpenCollection) {
  OpenCollection(kTwoSections);
  ClickSection("Beta");
  // Taken after the section click, so the comparison at the end covers the cancelled command
  // alone.
  const QByteArray before = ReadBytes(FileName);
  AnswerChain answers({Cancel()}, {3000});
  testsupport::RunNamedCommand(*Form, "actFileNewWizard");
  EXPECT_EQ(answers.answered(), 1);
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_EQ(NodeTexts(Form->tvSections), (QStringList{"Alpha", "Beta"}));
  EXPECT_EQ(Form->FCurrentSection, Node("Beta"));
  EXPECT_EQ(ReadBytes(FileName), before);
}

// A bare name, typed in the wizard's box or in New's file dialog, names a collection file in
// the folder that was shown (the document folder), never one in the program's working folder.
TEST_F(WindowTest, ABareNameGetsTheExtensionInTheFolderShown) {
  const QString documents = Path("docs/");
  QDir().mkpath(documents);
  QDir().mkpath(Elsewhere);
  Form->FOptions.DefaultDocDir = documents;
  const QString ext = TheVariant().CollectionDefaultExt;
  const Answer typeName = [](QWidget* w) {
    testsupport::setField(w, "fileNameEdit", "Holiday");
    qobject_cast<QDialog*>(w)->accept();
  };
  const Answer closeProperties = [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
  // Both roads must end in the same file, so they share the checks below and differ only in the
  // command and in how the name is typed.
  const struct {
    const char* road;
    Answer name;
    std::function<void()> run;
  } roads[] = {
      {"wizard", FillWizard("Holiday", {"Days"}), [this] { testsupport::RunNamedCommand(*Form, "actFileNewWizard"); }},
      {"New", typeName, [this] { testsupport::RunNamedCommand(*Form, "actFileExternalNew"); }},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    // The first road leaves the file behind, and the second would then meet an existing file.
    // Removing it also makes the isFile check prove that this round wrote it, since the document
    // already bears the expected name from the round before.
    QFile::remove(documents + "Holiday" + ext);
    QDir::setCurrent(Elsewhere);  // the working folder is no collection's
    AnswerChain answers({r.name, closeProperties});
    r.run();
    EXPECT_EQ(answers.answered(), 2);
    EXPECT_EQ(Form->Document().FileName(), documents + "Holiday" + ext);
    EXPECT_TRUE(QFileInfo(documents + "Holiday" + ext).isFile());
    EXPECT_FALSE(QFileInfo::exists(Elsewhere + "Holiday"));
    // The extension must be part of the name created, not added to a second file beside a bare
    // "Holiday".
    EXPECT_FALSE(QFileInfo::exists(documents + "Holiday"));
  }
}

// An existing file is refused at Finish while the wizard is still open, on its first page:
// another name then creates the collection with everything typed before.
TEST_F(WindowTest, WizardNeverBuildsOverAnExistingFile) {
  // Has a section Zeta like the one the wizard is given, but with an entry in it, so overwriting
  // or merging would change these bytes.
  const QByteArray other = "[Sections]\r\nCount=1\r\n1=Zeta\r\n[Zeta]\r\nCount=1\r\n1={KEEP}\r\n";
  const QString target = Path("other.Pictavo");
  const QString fresh = Path("fresh.Pictavo");
  WriteBytes(target, other);
  QString warning, pageAfterWarning, shownTitle;
  // Types only a new file name. The title "Trip" and the section "Zeta" checked below can
  // therefore only come from the first filling. Capturing by reference works because the answer
  // runs while the test's locals are still alive.
  const Answer otherName = [&](QWidget* w) {
    pageAfterWarning = testsupport::child<QStackedWidget>(w, "nbWiz")->currentWidget()->objectName();
    testsupport::child<TPathEdit>(w, "feFilename")->setText(fresh);
    testsupport::child<QPushButton>(w, "BitBtn4")->click();
  };
  // The wizard is answered twice, before and after the warning, because the refusal leaves it
  // open.
  auto answers = testsupport::AnswerEvery::InTurn({FillWizard(target, {"Zeta"}), Warning(&warning), otherName, PropertiesShown(&shownTitle)});
  testsupport::RunNamedCommand(*Form, "actFileNewWizard");
  EXPECT_EQ(answers.unexpected(), 0);
  EXPECT_TRUE(warning.contains("already exists")) << warning.toStdString();
  EXPECT_EQ(pageAfterWarning, "pgIntro");
  EXPECT_EQ(ReadBytes(target), other);
  EXPECT_EQ(Form->Document().FileName(), fresh);
  EXPECT_EQ(shownTitle, "Trip");
  EXPECT_EQ(NodeTexts(Form->tvSections), QStringList{"Zeta"});
  TBigIniFile ini(fresh);
  EXPECT_EQ(ini.ReadString("Sections", "1", ""), "Zeta");
}

TEST_F(WindowTest, WizardCancelledAtTheSaveQuestionKeepsTheOpenCollection) {
  OpenCollection(kTwoSections);
  // Marks the collection as changed, so the command first asks about saving; btnCancel answers
  // that question, not the wizard.
  Form->Document().NoteEntryChanged();
  AnswerChain answers({[](QWidget* w) { testsupport::clickButton(w, "btnCancel"); }}, {3000});
  testsupport::RunNamedCommand(*Form, "actFileNewWizard");
  EXPECT_EQ(answers.answered(), 1);
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 2);
}

}  // namespace
