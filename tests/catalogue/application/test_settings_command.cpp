// The Settings command through the real window: the dialog shows the window's settings, OK
// writes them and the window follows at once, Cancel writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "catalogue/settings_table.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgoptions.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;

// Each test runs once per variant; expectations that differ between variants are taken from V()
// instead of being spelled out.
class SettingsCommand : public EachVariant<> {
 protected:
  QString SettingsFile() const { return Form->FOptions.SettingsFile; }
  // Runs the command as the menu does, while `answer` works the dialog.
  void RunSettings(const Answer& answer) {
    // The answer has to be armed before the command is triggered, because the dialog is worked
    // while the command runs.
    AnswerChain chain({answer});
    Form->action("actApplicationSettings")->trigger();
    // The checks inside an answer run only if a dialog appears; without this count a command that
    // opened nothing could pass.
    EXPECT_EQ(chain.answered(), 1);
  }
};

// ASSERT_NE needs a function returning void, so this one only records the failure and returns
// null. Callers must test the pointer before using it.
TfrmDLGOptions* Options(QWidget* w) {
  auto* dialog = qobject_cast<TfrmDLGOptions*>(w);
  EXPECT_NE(dialog, nullptr) << "expected the settings dialog";
  return dialog;
}

TEST_P(SettingsCommand, OkWritesEverySettingAndTheWindowFollowsAtOnce) {
  // The first rule splits at its bars into "_" and " " with three empty fields after them. The
  // second has no bar at all and is expected to be dropped on reading.
  WriteBytes(SettingsFile(), "[Tidy_Replace]\r\nCount=2\r\n1=_| |||\r\n2=no rule\r\n\r\n");
  Form->FOptions.Username = "Ann";
  // One pane hidden and the other shown, so the dialog has to report a different value for each;
  // the answer below then flips both.
  Form->SetPaneVisible(Form->pnlProject, false);
  ASSERT_TRUE(Form->action("actSettingsToggleQFind")->isChecked());

  // Kept outside the answer, since the dialog's values are compared after the command has
  // returned.
  TOptionsValues shown;
  RunSettings([&](QWidget* w) {
    TfrmDLGOptions* dialog = Options(w);
    ASSERT_NE(dialog, nullptr);
    // Taken before the first edit, so it holds what the window filled in.
    shown = dialog->Values();
    testsupport::child<QLineEdit>(dialog, "txtDefaultUsername")->setText("Bo");
    testsupport::child<QSpinBox>(dialog, "seAutoSaveInterval")->setValue(7);
    testsupport::child<QCheckBox>(dialog, "chkViewQFind")->setChecked(false);
    testsupport::child<QCheckBox>(dialog, "chkViewProject")->setChecked(true);
    testsupport::child<QCheckBox>(dialog, "chkSaveRelative")->setChecked(false);
    // The default differs between variants, so the opposite is chosen: where it is on, the box is
    // cleared and the file must say 0.
    testsupport::child<QCheckBox>(dialog, "chkScanProperties")->setChecked(!V().ScanPropertiesDefault);
    testsupport::child<QCheckBox>(dialog, "chkAutoFilter")->setChecked(false);
    testsupport::child<QTreeWidget>(dialog, "lvTidy")->clear();
    // The new item is owned by the tree. Only its first column gets text, so the other fields of
    // the rule stay empty.
    auto* rule = new QTreeWidgetItem(testsupport::child<QTreeWidget>(dialog, "lvTidy"));
    rule->setText(0, "[HD]");
    testsupport::clickButton(w, "btnOK");
  });

  // Filled from the window and the settings file.
  EXPECT_EQ(shown.Username, "Ann");
  EXPECT_FALSE(shown.ViewProject);
  EXPECT_TRUE(shown.ViewQFind);
  // The test stores no interval, so 5 is the value the window holds without one.
  EXPECT_EQ(shown.AutoSaveInterval, 5);
  EXPECT_EQ(shown.BackupDir, Form->FOptions.SettingsFolder + "Backups/");
  // Only the first stored rule is left, cut down to its two filled fields.
  EXPECT_EQ(shown.TidyRules, (QList<TTidyRule>{{"_", " "}}));

  // Applied at once.
  EXPECT_EQ(Form->FOptions.Username, "Bo");
  EXPECT_EQ(Form->FOptions.AutoSaveInterval, 7);
  // The setting is in minutes and the timer in milliseconds: 7 gives 420000.
  EXPECT_EQ(Form->tmrAutoSave->interval(), 7 * 60000);
  // isHidden tells whether the pane itself was hidden; isVisible would also be false whenever the
  // main window is not on screen.
  EXPECT_TRUE(Form->pnlFind->isHidden());
  EXPECT_FALSE(Form->pnlProject->isHidden());
  EXPECT_FALSE(Form->action("actSettingsToggleQFind")->isChecked());
  EXPECT_TRUE(Form->action("actSettingsToggleProject")->isChecked());
  EXPECT_FALSE(Form->action("actSettingsToggleRelative")->isChecked());
  EXPECT_EQ(Form->action("actScanProperties")->isChecked(), !V().ScanPropertiesDefault);
  EXPECT_FALSE(Form->action("actSettingsToggleAutoFilter")->isChecked());

  // Written to the file, in the program's own section.
  TBigIniFile ini(SettingsFile());
  // Values are read as text with an empty fallback, so a key that was never written fails instead
  // of matching a default.
  EXPECT_EQ(ini.ReadString("Defaults", "Username", ""), "Bo");
  EXPECT_EQ(ini.ReadString(V().OptionsSection, "AutoSaveInterval", ""), "7");
  EXPECT_EQ(ini.ReadString(V().OptionsSection, "FindPane", ""), "0");
  EXPECT_EQ(ini.ReadString(V().OptionsSection, "ProjectPane", ""), "1");
  EXPECT_EQ(ini.ReadString(V().OptionsSection, "AutoRebuildFilter", ""), "0");
  // This key and the Scan one below sit in sections with fixed names, unlike those under
  // OptionsSection, which follow the variant.
  EXPECT_EQ(ini.ReadString("Options", "SaveRelative", ""), "0");
  EXPECT_EQ(ini.ReadString("Scan", "ScanProperties", ""), V().ScanPropertiesDefault ? "0" : "1");
  QStringList rules;
  ini.ReadNumberedList("Tidy_Replace", rules);
  // A rule is stored with all five fields: the one filled column is followed by four bars.
  EXPECT_EQ(rules, QStringList{"[HD]||||"});
}

TEST_P(SettingsCommand, CancelWritesNothingAndChangesNothing) {
  WriteBytes(SettingsFile(), "[Tidy_Replace]\r\nCount=1\r\n1=_| |||\r\n\r\n[Defaults]\r\nUsername=Ann\r\n\r\n");
  const QByteArray before = ReadBytes(SettingsFile());
  // A copy, so later changes to the window's options do not reach it.
  const rOptions options = Form->FOptions;
  RunSettings([](QWidget* w) {
    TfrmDLGOptions* dialog = Options(w);
    ASSERT_NE(dialog, nullptr);
    testsupport::child<QLineEdit>(dialog, "txtDefaultUsername")->setText("Bo");
    testsupport::child<QCheckBox>(dialog, "chkViewQFind")->setChecked(false);
    testsupport::child<QTreeWidget>(dialog, "lvTidy")->clear();
    testsupport::clickButton(w, "btnCancel");
  });
  // Comparing bytes also catches a rewrite that keeps the values but changes the order or layout.
  EXPECT_EQ(ReadBytes(SettingsFile()), before);
  EXPECT_EQ(Form->FOptions.Username, options.Username);
  EXPECT_FALSE(Form->pnlFind->isHidden());
}

TEST_P(SettingsCommand, AnEmptyBackupFolderBecomesTheDefaultOne) {
  const QString folder = Form->FOptions.SettingsFolder + "Backups/";
  // Removed first, so that finding the folder at the end shows the command created it.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  RunSettings([](QWidget* w) {
    testsupport::setField(w, "deBackupDir", "");
    testsupport::clickButton(w, "btnOK");
  });
  EXPECT_EQ(Form->FOptions.BackupDir, folder);
  TBigIniFile ini(SettingsFile());
  // The default is stored as a full path, not as the empty text that was entered.
  EXPECT_EQ(ini.ReadString(V().OptionsSection, "BackupDir", ""), folder);
  EXPECT_TRUE(QDir(folder).exists());
}

// The list editor writes the list files itself, whatever the outcome: the window reads them
// again, so its older copies cannot be written over them later.
TEST_P(SettingsCommand, TheWindowsListsAgreeWithWhatTheListEditorWrote) {
  WriteBytes(Form->FOptions.KeywordsFile, "red\r\n");
  // The file and the window's copy start out equal, so a difference at the end can only come from
  // the edit.
  Form->FKeywordsList = {"red"};
  RunSettings([](QWidget* w) {
    TfrmDLGOptions* dialog = Options(w);
    ASSERT_NE(dialog, nullptr);
    testsupport::child<QComboBox>(dialog, "cboCatSelector")->setCurrentIndex(lcKeywords);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand.
    emit testsupport::child<QComboBox>(dialog, "cboCatSelector")->activated(lcKeywords);
    testsupport::child<QListWidget>(dialog, "lbList")->setCurrentRow(0);
    // Armed before the button is clicked, because the input box opens on top of the settings
    // dialog, whose own answer is still running.
    AnswerChain edit({[](QWidget* box) {
      qobject_cast<QInputDialog*>(box)->setTextValue("blue");
      qobject_cast<QInputDialog*>(box)->accept();
    }});
    testsupport::clickButton(dialog, "ToolButton8");
    // Moves on to another list before cancelling; the edited keyword must reach the file all the
    // same.
    testsupport::child<QComboBox>(dialog, "cboCatSelector")->setCurrentIndex(lcFeatured);
    emit testsupport::child<QComboBox>(dialog, "cboCatSelector")->activated(lcFeatured);
    testsupport::clickButton(w, "btnCancel");
  });
  EXPECT_EQ(ReadBytes(Form->FOptions.KeywordsFile), "blue\r\n");
  EXPECT_EQ(Form->FKeywordsList, QStringList{"blue"});
  // Writes the window's own copies out: one still holding "red" would undo the edit here.
  Form->SaveGlobalLists();
  EXPECT_EQ(ReadBytes(Form->FOptions.KeywordsFile), "blue\r\n");
}

// A dialog field that no row of the window's table shows would be shown but never filled nor
// stored: every field the dialog gives back after OK is what the next opening shows, and only
// rows this program both reads and writes are shown.
TEST_P(SettingsCommand, EveryFieldOfTheDialogIsARowTheWindowReadsAndWrites) {
  for (const TCatalogueSetting& row : CatalogueSettings(V())) {
    // Rows without a getter have no field in the dialog and are passed over.
    if (row.Shown.Get) {
      EXPECT_EQ(row.Flow, TSettingFlow::ReadAndWrite) << row.Key.toStdString();
    }
  }

  TOptionsValues changed;  // every field away from both its default and the window's value
  RunSettings([&](QWidget* w) {
    TfrmDLGOptions* dialog = Options(w);
    ASSERT_NE(dialog, nullptr);
    const TOptionsValues shown = dialog->Values();
    // Switches are inverted and the interval moves by 31, so 5 becomes 36. A field added to
    // TOptionsValues needs a line here too: left out, it takes its initial value, which may equal
    // what the window already holds, and the comparison below would then prove nothing for it.
    changed = {.EnableAutoSave = !shown.EnableAutoSave,
               .AutoSaveInterval = shown.AutoSaveInterval + 31,
               .LoadPreview = !shown.LoadPreview,
               .AutoRebuildFilter = !shown.AutoRebuildFilter,
               .SaveRelative = !shown.SaveRelative,
               .BackupDir = "/srv/backups/",
               .AutoCaption = !shown.AutoCaption,
               .AutoTag = !shown.AutoTag,
               .AutoFeatured = !shown.AutoFeatured,
               .AutoPublisher = !shown.AutoPublisher,
               .ScanProperties = !shown.ScanProperties,
               .EnableSectionTidy = !shown.EnableSectionTidy,
               .TidyRules = {{"_", " "}},
               .Username = "Ann",
               .DefaultEMail = "ann@example.org",
               .DefaultWebsite = "https://example.org",
               .ViewQEdit = !shown.ViewQEdit,
               .ViewProject = !shown.ViewProject,
               .ViewQFind = !shown.ViewQFind};
    dialog->SetValues(changed);
    testsupport::clickButton(w, "btnOK");
  });
  // The second opening fills a new dialog from the window, so a field that was not stored or not
  // shown comes back different. Cancel keeps this look from writing anything.
  RunSettings([&](QWidget* w) {
    TfrmDLGOptions* dialog = Options(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Values(), changed);
    testsupport::clickButton(w, "btnCancel");
  });
}

// Without this the TEST_P bodies have no variant to run with.
INSTANTIATE_FOR_EACH_VARIANT(SettingsCommand);

}  // namespace
