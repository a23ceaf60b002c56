// The small commands: selection in the shown view, the open collection's scan options, help and
// the BlackBox folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QUrl>

#include <vector>

#include "catalogue/entry_session.h"
#include "catalogue/mainwindow.h"
#include "catalogue/window_fixture.h"
#include "shared/pathutils.h"
#include "support/modal.h"
#include "widgets/entrylist.h"
#include "catalogue/document_setup.h"
#include "support/commands.h"

using windowtest::AnswerChain;
using windowtest::Cancel;
using windowtest::Choose;
using windowtest::WindowTest;

namespace {

std::vector<int> Selected(const TEntryListView* view) { return view->SelectedRows(); }

// Each row takes its own index as file name, but the selection tests compare row indexes, so only
// the number of rows matters.
void AddRows(TEntryListView* view, int count) {
  for (int i = 0; i < count; ++i) view->Items().Add().SetFileName(QString::number(i));
}

// Both views get rows, in different numbers (five and three), so a command that acted on the wrong
// view would show up in the compared indexes. The form is used without FormCreate, so no settings
// are loaded for this test.
TEST(SmallCommands, SelectionCommandsWorkOnTheShownView) {
  TfrmMain form(kImageVariant);
  AddRows(form.lvContents, 5);
  AddRows(form.lvAll, 3);
  form.lvContents->SetSelected(1, true);
  form.lvContents->SetSelected(3, true);

  // Rows 1 and 3 of the five are selected, so inverting must leave 0, 2 and 4.
  form.action("actSelectInvert")->trigger();
  EXPECT_EQ(Selected(form.lvContents), (std::vector<int>{0, 2, 4}));
  form.action("actSelectNone")->trigger();
  EXPECT_EQ(Selected(form.lvContents), std::vector<int>{});
  form.action("actSelectAll")->trigger();
  EXPECT_EQ(Selected(form.lvContents), (std::vector<int>{0, 1, 2, 3, 4}));

  // With the all-entries view shown, the section view is left alone.
  form.nbList->setCurrentIndex(2);
  form.lvAll->SetSelected(0, true);
  form.action("actSelectInvert")->trigger();
  EXPECT_EQ(Selected(form.lvAll), (std::vector<int>{1, 2}));
  form.action("actSelectAll")->trigger();
  EXPECT_EQ(Selected(form.lvAll), (std::vector<int>{0, 1, 2}));
  form.action("actSelectNone")->trigger();
  EXPECT_EQ(Selected(form.lvAll), std::vector<int>{});
  // The section view was last left with all five rows selected. If the None command just above had
  // reached it, this list would be empty.
  EXPECT_EQ(Selected(form.lvContents), (std::vector<int>{0, 1, 2, 3, 4}));

  // An empty view stays empty.
  form.nbList->setCurrentIndex(1);
  form.action("actSelectInvert")->trigger();
  EXPECT_EQ(form.lvFiltered->SelCount(), 0);
}

// Each table row pairs a command with a pointer to the option field it must flip, so a command
// wired to another option fails on its own line. The options start switched on by default, which
// is why the first trigger is expected to give false and the second true.
TEST(SmallCommands, ScanTogglesFlipTheOpenCollectionsOptions) {
  const struct {
    const char* command;
    bool rProjectOptions::*option;
  } toggles[] = {
      {"actScanAutoCaption", &rProjectOptions::AutoCaption},
      {"actScanAutoFeatured", &rProjectOptions::AutoFeatured},
      {"actScanAutoTag", &rProjectOptions::AutoTag},
  };
  for (const auto& t : toggles) {
    TfrmMain form(kImageVariant);
    form.FormCreate();
    // This is a copy, not a reference, so the comparisons at the end of the loop are made against
    // the values from before the two triggers.
    const rOptions settings = form.FOptions;
    QAction* act = form.action(t.command);
    for (const bool expected : {false, true}) {
      act->trigger();
      EXPECT_EQ(form.Document().Properties().Options.*t.option, expected) << t.command;
      EXPECT_EQ(act->isChecked(), expected) << t.command;
    }
    // The settings defaults are not touched.
    EXPECT_EQ(form.FOptions.AutoCaption, settings.AutoCaption);
    EXPECT_EQ(form.FOptions.AutoFeatured, settings.AutoFeatured);
    EXPECT_EQ(form.FOptions.AutoTag, settings.AutoTag);
  }
}

TEST(SmallCommands, TurningPropertyScanningOffAsksAndOnlyNoKeepsItOn) {
  const struct {
    const char* answer;  // button the person uses; "" closes the box by its icon
    bool staysOn;
  } cases[] = {{"BitBtn1", false}, {"BitBtn2", true}, {"", false}};
  // Each case gets a new form whose option is set to on directly in the collection's properties,
  // so the result of one answer cannot carry over into the next. Closing the box by its icon
  // counts as agreement here: the option goes off, just as with BitBtn1.
  for (const auto& c : cases) {
    TfrmMain form(kImageVariant);
    SetUpProperties(form, [&](rProperties& p) { p.Options.ScanProperties = true; });
    QString question;
    // The answer has to be in place before the command is triggered, because the box is modal and
    // trigger() returns only after it has been closed. The question is copied out while the box
    // still exists.
    testsupport::ModalAnswer answer([&](QWidget* box) {
      // Reading the text through the "plainText" property avoids naming the widget's class, since
      // QTextEdit and QPlainTextEdit both have that property.
      question = box->findChild<QWidget*>("Memo1")->property("plainText").toString();
      if (*c.answer)
        testsupport::clickButton(box, c.answer);
      else
        testsupport::closeByIcon(box);
    });
    form.action("actScanProperties")->trigger();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(question,
              "Turning this off speeds adding files, but stops reporting from working, are you sure?");
    EXPECT_EQ(form.Document().Properties().Options.ScanProperties, c.staysOn) << c.answer;
    EXPECT_EQ(form.action("actScanProperties")->isChecked(), c.staysOn) << c.answer;

    // Turning it on again asks nothing.
    if (!c.staysOn) {
      // This is tried only where the option went off. After No it is still on, and another trigger
      // would ask the question again.
      form.action("actScanProperties")->trigger();
      EXPECT_TRUE(form.Document().Properties().Options.ScanProperties);
    }
  }
}

// A scan option flipped in an open collection is a change the file does not hold yet: the
// collection is marked modified, and the file holds the option after Yes and not after No.
TEST_F(WindowTest, AScanOptionFlippedInACollectionIsKeptByASave) {
  for (const windowtest::SaveAnswer answer : {windowtest::SaveAnswer::Yes, windowtest::SaveAnswer::No}) {
    SCOPED_TRACE(windowtest::SaveAnswerText(answer));
    NewWindow();
    OpenCollection(windowtest::kTwoSections);
    // The option's value is read from the opened file instead of being assumed, and the final
    // check is relative to it. If it was true, the reopened file must hold false after Yes and
    // true after No.
    const bool before = Form->Document().Properties().Options.AutoTag;
    // Opening alone must not mark the collection as modified, otherwise the check after the
    // trigger would prove nothing.
    ASSERT_FALSE(Form->Document().Modified());
    Form->action("actScanAutoTag")->trigger();
    EXPECT_TRUE(Form->Document().Modified());
    ASSERT_TRUE(windowtest::CloseAnswering(*Form, answer));
    // The collection is loaded into a new window so that the option comes from the file and not
    // from what the first window had in memory.
    NewWindow();
    Form->LoadCollection(FileName);
    EXPECT_EQ(Form->Document().Properties().Options.AutoTag, answer == windowtest::SaveAnswer::Yes ? !before : before);
  }
}

using HelpEachVariant = windowtest::EachVariant<>;

TEST_P(HelpEachVariant, MissingHelpFileIsReported) {
  QString title, message;
  // Title and message are copied inside the handler, while the box is still open, and compared
  // only after the command has returned.
  testsupport::ModalAnswer answer([&](QWidget* box) {
    title = box->windowTitle();
    message = box->findChild<QPlainTextEdit*>("memWarning")->toPlainText();
    testsupport::closeByIcon(box);
  });
  testsupport::RunNamedCommand(*Form, "actHelpContents");
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(title, V().Title);
  EXPECT_EQ(message, "Help file missing, check installation!");
}

INSTANTIATE_FOR_EACH_VARIANT(HelpEachVariant);

TEST(SmallCommands, BackupFolderIsChosenInTheFolderDialog) {
  TfrmMain form(kImageVariant);
  form.FormCreate();
  const QString start = form.FOptions.BackupDir;
  const QString chosen = qEnvironmentVariable("HOME") + "/backups elsewhere";
  ASSERT_TRUE(QDir().mkpath(chosen));

  // Cancelled: nothing changes, but the dialog opened in the backup folder, also made current.
  QString shownIn, current;
  {
    // The start folder and the current folder can only be observed while the dialog is open, so
    // they are recorded first and the cancel answer is then called directly on the same dialog.
    AnswerChain answers({[&](QWidget* w) {
      shownIn = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
      current = QDir::currentPath();
      Cancel()(w);
    }});
    form.action("actSettingsBackUpDir")->trigger();
    EXPECT_EQ(answers.answered(), 1);
  }
  // QDir gives its path without a closing separator while the stored backup folder ends in one, so
  // both observed paths are completed before they are compared.
  EXPECT_EQ(AppendBackslash(shownIn), start);
  EXPECT_EQ(AppendBackslash(current), start);
  EXPECT_EQ(form.FOptions.BackupDir, start);

  AnswerChain answers({Choose({chosen})});
  form.action("actSettingsBackUpDir")->trigger();
  EXPECT_EQ(answers.answered(), 1);
  // The dialog returns the folder without a closing slash and the option stores it with one:
  // "backups elsewhere" becomes "backups elsewhere/".
  EXPECT_EQ(form.FOptions.BackupDir, chosen + "/");
}

TEST(SmallCommands, ViewBlackBoxOpensTheFolder) {
  TfrmMain form(kImageVariant);
  form.FormCreate();
  // The catcher must exist before the command runs, since it records the URLs the command asks to
  // open.
  windowtest::OpenCatcher catcher;
  form.action("actToolsViewBlackBox")->trigger();
  // A fatal check, because the next line reads the first element and would run past the end of an
  // empty list.
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(AppendBackslash(catcher.opened[0].toLocalFile()),
            AppendBackslash(form.FOptions.BlackBoxFolder));
}

}  // namespace
