// The settings dialog: its pages filled and read back in both programs, the list editor working
// on the four list files, and the tidy-rule commands.
#include "dialogs/dlgoptions.h"

#include "collection/variant.h"
#include "dialog_answers.h"
#include "dialogs/dlgtidy.h"
#include "widgets/selectorpages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "dialogs/pathedit.h"
#include "support/pixels.h"

using namespace dlgtest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Gives the texts from top to bottom as shown, so the comparisons below also check order and
// spelling.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Column 0 is the text to find and column 1 its replacement, the order in which TTidyRule is
// filled.
QList<TTidyRule> Rules(const QTreeWidget* view) {
  QList<TTidyRule> rules;
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    rules.append({view->topLevelItem(i)->text(0), view->topLevelItem(i)->text(1)});
  return rules;
}

// A value in every field that differs from the designed state.
TOptionsValues Changed() {
  TOptionsValues v;
  v.EnableAutoSave = false;
  v.AutoSaveInterval = 37;
  v.LoadPreview = false;
  v.AutoRebuildFilter = false;
  v.SaveRelative = true;
  v.BackupDir = "/srv/backups/";
  v.AutoCaption = false;
  v.AutoTag = false;
  v.AutoFeatured = false;
  v.AutoPublisher = false;
  v.ScanProperties = false;
  v.EnableSectionTidy = false;
  // The second rule has an empty replacement, which must survive the round trip as a rule and not
  // be skipped.
  v.TidyRules = {{"_", " "}, {"[HD]", ""}};
  v.Username = "Ann";
  v.DefaultEMail = "ann@example.org";
  v.DefaultWebsite = "https://example.org";
  v.ViewQEdit = false;
  v.ViewProject = false;
  v.ViewQFind = false;
  return v;
}

// Gives each test four list file paths in a temporary folder. Nothing is created there, so a test
// that needs content writes it before it calls Dialog(), which already loads the featured list. An
// absent file is accepted as well, as the tests that write none show.
class DLGOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // The order follows the category constants, which the tests use as indexes into this list and
    // as positions in the drop-down.
    Files = {Path("Featured.txt"), Path("Keywords.txt"), Path("Publishers.txt"),
             Path("GlobalTags.txt")};
  }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  std::unique_ptr<TfrmDLGOptions> Dialog(const Variant& v = kImageVariant) {
    return std::make_unique<TfrmDLGOptions>(v, Files);
  }
  // Chooses a category as a person does, through the drop-down.
  static void Pick(TfrmDLGOptions& dlg, int category) {
    // Setting the index in code does not emit activated(), the signal a person's choice sends, so
    // it is sent by hand. When the category is the one already shown, the first call changes
    // nothing and the signal alone asks for the reload.
    testsupport::child<QComboBox>(&dlg, "cboCatSelector")->setCurrentIndex(category);
    emit testsupport::child<QComboBox>(&dlg, "cboCatSelector")->activated(category);
  }

  TListFiles Files;

 private:
  QTemporaryDir FDir;
};

TEST_F(DLGOptions, EveryPageIsFilledAndReadBackInBothPrograms) {
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    auto dlg = Dialog(*v);
    const std::string name = v->FormCaption.toStdString();
    EXPECT_EQ(dlg->windowTitle(), v->SettingsCaption) << name;
    EXPECT_EQ(testsupport::child<QCheckBox>(dlg.get(), "chkScanProperties")->text(), v->SettingsScanCheckBox) << name;
    // isVisibleTo() asks whether the box would show once the dialog does; isVisible() would be
    // false here for both programs, as nothing is on screen yet.
    EXPECT_EQ(testsupport::child<QCheckBox>(dlg.get(), "chkLoadPreview")->isVisibleTo(dlg.get()), v->ShowLoadPreviewSetting) << name;
    EXPECT_EQ(testsupport::child<QCheckBox>(dlg.get(), "chkLoadPreview")->isEnabled(), v->ShowLoadPreviewSetting) << name;

    // The designed state, before the creator fills it.
    EXPECT_EQ(dlg->Values(), (TOptionsValues{})) << name;

    const TOptionsValues values = Changed();
    dlg->SetValues(values);
    // A full round trip before the dialog is run, so a field lost in filling is not mistaken for
    // one lost in the modal loop.
    EXPECT_EQ(dlg->Values(), values) << name;
    EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")), values.TidyRules);

    // Through the modal loop: OK gives the edited values back.
    testsupport::ModalAnswer answer([](QWidget* w) {
      testsupport::setField(w, "txtDefaultUsername", "Bo");
      testsupport::setField(w, "seAutoSaveInterval", 3);
      testsupport::setField(w, "chkViewQFind", true);
      testsupport::clickButton(w, "btnOK");
    });
    ASSERT_EQ(dlg->exec(), QDialog::Accepted) << name;
    TOptionsValues expected = values;
    expected.Username = "Bo";
    expected.AutoSaveInterval = 3;
    expected.ViewQFind = true;
    EXPECT_EQ(dlg->Values(), expected) << name;
  }
}

TEST_F(DLGOptions, TheTreeOpensOnGeneralAndEachNodeShowsItsPage) {
  auto dlg = Dialog();
  // In tree order, parents and children together, as Node() counts them: Defaults is 1 although it
  // sits one level down, and Scanning is 4.
  const struct {
    const char* node;
    QWidget* page;
    int depth;
  } nodes[] = {
      {"General", testsupport::child<QWidget>(dlg.get(), "pgGeneral"), 0},       {"Defaults", testsupport::child<QWidget>(dlg.get(), "Page1"), 1},
      {"Files/Folders", testsupport::child<QWidget>(dlg.get(), "pgFilesFolders"), 1}, {"Show/Hide UI Elements", testsupport::child<QWidget>(dlg.get(), "pgView"), 1},
      {"Scanning", testsupport::child<QWidget>(dlg.get(), "Page3"), 0},          {"Category/List Editor", testsupport::child<QWidget>(dlg.get(), "pgListEditor"), 0},
  };
  EXPECT_EQ(testsupport::child<QStackedWidget>(dlg.get(), "nbSelector")->currentWidget(), testsupport::child<QWidget>(dlg.get(), "pgGeneral"));
  EXPECT_EQ(testsupport::child<QTreeWidget>(dlg.get(), "tvSelector")->currentItem()->text(0), "General");
  for (int i = 0; i < int(std::size(nodes)); ++i) {
    QTreeWidgetItem* node = testsupport::child<TSelectorPages>(dlg.get(), "selector")->Node(i);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), nodes[i].node);
    EXPECT_EQ(node->parent() != nullptr, nodes[i].depth == 1) << nodes[i].node;
    testsupport::child<TSelectorPages>(dlg.get(), "selector")->SelectNode(node);
    EXPECT_EQ(testsupport::child<QStackedWidget>(dlg.get(), "nbSelector")->currentWidget(), nodes[i].page) << nodes[i].node;
  }

  // The interval row follows the auto-save box and nothing else.
  EXPECT_TRUE(testsupport::child<QWidget>(dlg.get(), "pnlAutoSaveInt")->isEnabled());
  testsupport::child<QCheckBox>(dlg.get(), "chkAutoSave")->setChecked(false);
  EXPECT_FALSE(testsupport::child<QWidget>(dlg.get(), "pnlAutoSaveInt")->isEnabled());
  testsupport::child<QCheckBox>(dlg.get(), "chkViewQEdit")->setChecked(false);
  EXPECT_FALSE(testsupport::child<QWidget>(dlg.get(), "pnlAutoSaveInt")->isEnabled());
  testsupport::child<QCheckBox>(dlg.get(), "chkAutoSave")->setChecked(true);
  EXPECT_TRUE(testsupport::child<QWidget>(dlg.get(), "pnlAutoSaveInt")->isEnabled());
  EXPECT_EQ(testsupport::child<TPathEdit>(dlg.get(), "deBackupDir")->toolTip(), "Enter or select directory to save backups");
  EXPECT_FALSE(testsupport::child<TPathEdit>(dlg.get(), "deDocumentDir")->isEnabled()) << "the document folder is not taken from here";
}

// Leaving a category writes its list to its file, and entering one reads the file anew. The rows
// on screen are therefore the one unsaved copy, and whatever must be kept has to be written before
// the next list is loaded.
TEST_F(DLGOptions, SwitchingCategoriesWritesTheListShownAndLoadsTheChosenOne) {
  // Written before Dialog(), because the dialog reads the featured file as it opens.
  WriteBytes(Files[lcFeatured], "Sea\r\n");
  WriteBytes(Files[lcKeywords], "red\r\nblue\r\n");
  WriteBytes(Files[lcPublishers], "Acme\r\n");
  auto dlg = Dialog();
  EXPECT_EQ(dlg->CategoryIndex(), lcFeatured);
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"Sea"})) << "opens on the featured values";

  Pick(*dlg, lcKeywords);
  EXPECT_EQ(ReadBytes(Files[lcFeatured]), "Sea\r\n");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"red", "blue"}));
  Answering({Typed("green")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton6")->click(); });

  Pick(*dlg, lcPublishers);
  EXPECT_EQ(ReadBytes(Files[lcKeywords]), "red\r\nblue\r\ngreen\r\n");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"Acme"}));

  // Back again: read from the file, which another program may have changed meanwhile.
  WriteBytes(Files[lcKeywords], "red\r\n");
  // Green was in the file when the list was left and is gone from it now, so seeing just red
  // proves that no older copy of the rows is used.
  Pick(*dlg, lcKeywords);
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"red"}));
  // Choosing the category shown reloads it without writing it.
  testsupport::child<QListWidget>(dlg.get(), "lbList")->addItem("unsaved");
  // The reload drops the unsaved row. Were the shown list written first, the row would come back
  // from the file.
  Pick(*dlg, lcKeywords);
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"red"}));
  EXPECT_TRUE(dlg->ListFilesWritten());
}

// Deleting a global tag takes it out of the rows but not out of the file: on leaving, the file
// keeps its lines and gains the new ones. SUN is deleted here and still stands first, MOON was
// there already and STAR follows.
TEST_F(DLGOptions, GlobalTagsAreStoredInCapitalsAndNeverRemovedFromTheirFile) {
  WriteBytes(Files[lcGlobalTags], "SUN\r\nMOON\r\n");
  auto dlg = Dialog();
  Pick(*dlg, lcGlobalTags);
  testsupport::child<QListWidget>(dlg.get(), "lbList")->setCurrentRow(0);
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton9")->click(); });
  Answering({Typed("  star ")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton6")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"MOON", "STAR"}));
  Pick(*dlg, lcFeatured);
  EXPECT_EQ(ReadBytes(Files[lcGlobalTags]), "SUN\r\nMOON\r\nSTAR\r\n");
}

TEST_F(DLGOptions, OkWritesTheListShownAndCancelLeavesItsFileAlone) {
  for (const bool ok : {true, false}) {
    // Written anew in each pass, because the first one leaves Coast in the file.
    WriteBytes(Files[lcFeatured], "Sea\r\n");
    auto dlg = Dialog();
    testsupport::ModalAnswer answer([&](QWidget* w) {
      testsupport::child<QListWidget>(dlg.get(), "lbList")->setCurrentRow(0);
      // A second set of answers inside the first: the click opens an input box over the running
      // dialog and does not return until it is answered.
      testsupport::AnswerChain chain({Typed("Coast")});
      testsupport::child<QToolButton>(dlg.get(), "ToolButton8")->click();
      EXPECT_EQ(chain.answered(), 1);
      testsupport::clickButton(w, ok ? "btnOK" : "btnCancel");
    });
    EXPECT_EQ(dlg->exec(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(ReadBytes(Files[lcFeatured]), ok ? "Coast\r\n" : "Sea\r\n") << ok;
    EXPECT_EQ(dlg->ListFilesWritten(), ok);
  }
}

TEST_F(DLGOptions, AddAndEditRefuseDuplicatesIgnoringCaseAndIgnoreEmptyOrCancelledAnswers) {
  const QString duplicate = "This would've created a duplicate entry!";
  // Editing Sun to Sun also brings the duplicate warning: the edited row is not left out of the
  // comparison. Blank and cancelled answers end without one. In the cases that warn, the list
  // stays as it was.
  const struct {
    const char* what;
    bool edit;  // else add
    Answer input;
    QStringList after;
    bool warned;
  } cases[] = {
      {"add new, trimmed", false, Typed(" Sky "), {"Sea", "Sun", "Sky"}, false},
      {"add held, other case", false, Typed("SEA"), {"Sea", "Sun"}, true},
      {"add empty", false, Typed("  "), {"Sea", "Sun"}, false},
      {"add cancelled", false, Typed("Sky", nullptr, nullptr, false), {"Sea", "Sun"}, false},
      {"edit changed", true, Typed("Moon"), {"Sea", "Moon"}, false},
      {"edit unchanged", true, Typed("Sun"), {"Sea", "Sun"}, true},
      {"edit onto another row", true, Typed("sea"), {"Sea", "Sun"}, true},
      {"edit cancelled", true, Typed("Moon", nullptr, nullptr, false), {"Sea", "Sun"}, false},
  };
  for (const auto& c : cases) {
    WriteBytes(Files[lcFeatured], "Sea\r\nSun\r\n");
    auto dlg = Dialog();
    // Row 1 is Sun, which is the text an edit must offer for change; an addition starts from an
    // empty box.
    testsupport::child<QListWidget>(dlg.get(), "lbList")->setCurrentRow(1);
    QString prompt, preset, title, warning;
    // Reads the box before handing it on, because input() answers it and it is gone afterwards.
    // The case's answer is copied into the callback.
    std::vector<Answer> answers = {[&, input = c.input](QWidget* w) {
      title = w->windowTitle();
      prompt = qobject_cast<QInputDialog*>(w)->labelText();
      preset = qobject_cast<QInputDialog*>(w)->textValue();
      input(w);
    }};
    if (c.warned) answers.push_back(Warning(&warning));
    Answering(answers, [&] { (c.edit ? testsupport::child<QToolButton>(dlg.get(), "ToolButton8") : testsupport::child<QToolButton>(dlg.get(), "ToolButton6"))->click(); });
    EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), c.after) << c.what;
    EXPECT_EQ(warning, c.warned ? duplicate : QString()) << c.what;
    EXPECT_EQ(title, "Pictavo");
    EXPECT_EQ(prompt, c.edit ? "Edit Entry:" : "Enter Entry:");
    EXPECT_EQ(preset, c.edit ? "Sun" : "");
  }
}

TEST_F(DLGOptions, ReplaceMergeSaveDeleteAndSort) {
  WriteBytes(Files[lcGlobalTags], "OLD\r\n");
  // Holds what the rules have to deal with: outer blanks, sea twice in different case, and an
  // empty line.
  WriteBytes(Path("in.txt"), " sea\r\nSky\r\nSEA \r\n\r\nsun\r\n");
  auto dlg = Dialog();
  Pick(*dlg, lcGlobalTags);

  // Replace: the question comes first; No keeps the rows.
  QString question;
  Answering({Asked("No", &question)}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton1")->click(); });
  EXPECT_EQ(question, "This will replace the list/category contents, are you sure?");
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"OLD"}));
  QString title;
  Answering({Asked("Yes"), Choose(QStringList{Path("in.txt")}, &title)},
            [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton1")->click(); });
  EXPECT_EQ(title, "Open Existing List File");
  // " sea" becomes SEA, "SEA " is then the same tag and is dropped, and the empty line gives no
  // row.
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"SEA", "SKY", "SUN"})) << "tags: capitals, once each";

  // Featured values keep the file's text when replaced, and are trimmed when merged.
  Pick(*dlg, lcFeatured);
  Answering({Asked("Yes"), Choose(QStringList{Path("in.txt")})},
            [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton1")->click(); });
  // No trimming here, so " sea" and "SEA " both stay; the empty line is left out all the same.
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({" sea", "Sky", "SEA ", "sun"}));
  testsupport::child<QListWidget>(dlg.get(), "lbList")->clear();
  testsupport::child<QListWidget>(dlg.get(), "lbList")->addItem("Sky");
  Answering({Choose(QStringList{Path("in.txt")})}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton2")->click(); });
  // Merging compares trimmed text without regard to case: sea is new, Sky is held, "SEA " matches
  // the sea just added, and sun goes to the end.
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"Sky", "sea", "sun"}));

  Answering({Choose(QStringList{Path("out")}, &title)}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton4")->click(); });
  EXPECT_EQ(title, "Save List As");
  EXPECT_EQ(ReadBytes(Path("out.txt")), "Sky\r\nsea\r\nsun\r\n");

  testsupport::child<QListWidget>(dlg.get(), "lbList")->setCurrentRow(1);
  Answering({Asked("No", &question)}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton9")->click(); });
  // The number in brackets is the count of selected rows, here the one that setCurrentRow()
  // selected.
  EXPECT_EQ(question, "Are you sure this will delete [1] entries?");
  EXPECT_EQ(testsupport::child<QListWidget>(dlg.get(), "lbList")->count(), 3);
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton9")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"Sky", "sun"}));

  Answering({Typed("apple")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton6")->click(); });
  testsupport::child<QToolButton>(dlg.get(), "ToolButton11")->click();
  // Sorting ignores case: by character codes Sky would come before apple.
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")), QStringList({"apple", "Sky", "sun"}));
  Answering({Typed("Bee")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton6")->click(); });
  EXPECT_EQ(Rows(testsupport::child<QListWidget>(dlg.get(), "lbList")).last(), "Bee") << "sorted once: later entries are appended";
}

TEST_F(DLGOptions, AListFileThatCannotBeReadIsReportedAndNeverWritten) {
  ASSERT_TRUE(QDir().mkpath(Files[lcKeywords]));  // a folder where the file should be
  auto dlg = Dialog();
  QString warning;
  Answering({Warning(&warning)}, [&] { Pick(*dlg, lcKeywords); });
  EXPECT_FALSE(warning.isEmpty());
  // With the list and its buttons off, no entry can be added to a list whose file could not be
  // read, so no work is lost when the category is left unwritten.
  EXPECT_FALSE(testsupport::child<QListWidget>(dlg.get(), "lbList")->isEnabled());
  EXPECT_FALSE(testsupport::child<QToolBar>(dlg.get(), "tbListManager")->isEnabled());
  Pick(*dlg, lcPublishers);
  // Leaving a category normally writes its list; the folder being still a folder shows that this
  // one was skipped.
  EXPECT_TRUE(QFileInfo(Files[lcKeywords]).isDir());
  // The lock belongs to the unreadable category and ends with it. The publishers file does not
  // exist at all, and that alone does not lock the list.
  EXPECT_TRUE(testsupport::child<QListWidget>(dlg.get(), "lbList")->isEnabled());
}

// A selected rule is drawn with its texts, as an unselected one is.
TEST_F(DLGOptions, ASelectedTidyRuleShowsItsTexts) {
  auto dlg = Dialog();
  TOptionsValues values;
  // Two equal rules, one to be selected and one not, so both rows have the same text to draw. Wide
  // letters leave many pixels to count.
  values.TidyRules = {{"WWWWWWWW", "MMMMMMMM"}, {"WWWWWWWW", "MMMMMMMM"}};
  dlg->SetValues(values);
  dlg->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
  // Node() returns null past the last node, which ends the loop. The rules are on the Scanning
  // page, and a view on a hidden page would not be visible for the drawing below.
  for (int i = 0; testsupport::child<TSelectorPages>(dlg.get(), "selector")->Node(i); ++i)
    if (testsupport::child<TSelectorPages>(dlg.get(), "selector")->Node(i)->text(0) == "Scanning") testsupport::child<TSelectorPages>(dlg.get(), "selector")->SelectNode(testsupport::child<TSelectorPages>(dlg.get(), "selector")->Node(i));
  ASSERT_TRUE(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->isVisible());
  testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->setFocus();
  testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->topLevelItem(0)->setSelected(true);
  const QImage drawn = testsupport::Rendered(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->viewport());
  for (int row : {0, 1}) {
    QTreeWidgetItem* item = testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->topLevelItem(row);
    for (int column : {0, 1}) {
      // The item's rectangle spans the whole row, so it is cut down to one column by the header's
      // position and width.
      const QRect cell = testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->visualItemRect(item).intersected(
          QRect(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->header()->sectionViewportPosition(column), 0,
                testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->header()->sectionSize(column), drawn.height()));
      ASSERT_FALSE(cell.isEmpty());
      // The commonest colour is taken as the background, which works for a highlighted row as for
      // a plain one. The cell is then shrunk by 2 pixels a side so that a frame or grid line is
      // not counted as text.
      const QColor back = testsupport::MostCommonColour(drawn, cell);
      EXPECT_GT(testsupport::CountPixelsUnlike(drawn, back, cell.adjusted(2, 2, -2, -2)), 20)
          << "row " << row << " column " << column << " shows no text";
    }
  }
}

TEST_F(DLGOptions, TidyRulesAreAddedEditedDeletedAndMoved) {
  auto dlg = Dialog();
  TOptionsValues values;
  values.TidyRules = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  dlg->SetValues(values);
  // Makes the answer for the one-rule dialog. The texts are captured by value, as the answer runs
  // after tidy() has returned.
  auto tidy = [](const QString& find, const QString& replace) -> Answer {
    return [=](QWidget* w) {
      ASSERT_NE(qobject_cast<TfrmDLGTidy*>(w), nullptr);
      auto* btnOK = w->findChild<QPushButton*>("btnOK");
      ASSERT_NE(btnOK, nullptr);
      w->findChild<QLineEdit*>("txtToReplace")->setText(find);
      w->findChild<QLineEdit*>("txtReplaceWith")->setText(replace);
      // OK is enabled by the text typed above; a click while it is disabled would do nothing and
      // leave the dialog open.
      QTRY_VERIFY(btnOK->isEnabled());
      btnOK->click();
    };
  };
  // An empty replacement is a rule; OK waits for a text to replace (the one-rule dialog).
  Answering({tidy("_", "")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton12")->click(); });
  // Clears first, so exactly the rows listed are selected.
  auto select = [&](std::initializer_list<int> rows) {
    testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->clearSelection();
    for (int row : rows) testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->topLevelItem(row)->setSelected(true);
  };
  select({1});
  QString shown;
  Answering({[&](QWidget* w) {
              shown = w->findChild<QLineEdit*>("txtToReplace")->text();
              tidy("B", "two")(w);
            }},
            [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton13")->click(); });
  EXPECT_EQ(shown, "b");
  EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")),
            (QList<TTidyRule>{{"a", "1"}, {"B", "two"}, {"c", "3"}, {"_", ""}}));

  // Moving stops at either end; the moved rule stays the only one selected.
  select({0});
  // Row 0 cannot go up and row 3 cannot go down, so after both clicks the order is unchanged.
  testsupport::child<QToolButton>(dlg.get(), "ToolButton16")->click();
  select({3});
  testsupport::child<QToolButton>(dlg.get(), "ToolButton17")->click();
  EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")).first().Find, "a");
  EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")).last().Find, "_");
  // The last rule is still selected and moves from row 3 to row 2, changing places with c.
  testsupport::child<QToolButton>(dlg.get(), "ToolButton16")->click();
  EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")),
            (QList<TTidyRule>{{"a", "1"}, {"B", "two"}, {"_", ""}, {"c", "3"}}));
  EXPECT_EQ(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->selectedItems().size(), 1);
  EXPECT_EQ(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->selectedItems().first()->text(0), "_");

  // Two rows that are not neighbours: after the first is gone the other has a new number, so a
  // removal by the old numbers would miss it.
  select({0, 3});
  QString question;
  Answering({Asked("No", &question)}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton15")->click(); });
  EXPECT_EQ(question, "This will delete [2] entries, are you sure?");
  EXPECT_EQ(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")->topLevelItemCount(), 4);
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(dlg.get(), "ToolButton15")->click(); });
  EXPECT_EQ(Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")), (QList<TTidyRule>{{"B", "two"}, {"_", ""}}));
  EXPECT_EQ(dlg->Values().TidyRules, Rules(testsupport::child<QTreeWidget>(dlg.get(), "lvTidy")));
}

}  // namespace
