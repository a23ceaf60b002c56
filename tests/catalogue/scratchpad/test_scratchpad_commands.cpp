/*
 * Runs the scratch pad commands of the main window through their dialogs and compares the pad
 * file, the status texts and the files they produce. The pad exists twice, as the list file named
 * in the settings and as FScratchPad in memory, and several tests make the two differ to show that
 * a command goes by the file. Answers are set up before a command runs, in the order in which its
 * dialogs appear. A second fixture builds on the first and opens a collection, for the command
 * that assigns the pad to a section.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <zip.h>

#include "catalogue/window_fixture.h"
#include "dialogs/dlgscratchmanager.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "shared/listfile.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// Fixture with direct access to the pad file, past the window's own copy, and with three sample
// files in different places.
class ScratchPad : public WindowTest {
 protected:
  QStringList OnDisk() const {
    QStringList pad;
    // A failed read marks the test as failed but does not end it, since a function that returns a
    // value cannot use ASSERT.
    EXPECT_TRUE(ReadListFile(Form->FOptions.ScratchPadFile, pad).Ok());
    return pad;
  }
  // Writes the file only and leaves FScratchPad as it was, which is how the tests make memory and
  // file disagree.
  void SetPad(const QStringList& pad) const { SaveListFile(Form->FOptions.ScratchPadFile, pad); }
  QString Status() const { return Form->StatusText(); }
  // Every status text shown from now on.
  QStringList* WatchStatus() {
    // The fixture owns the list, so callers must not delete it. Call this once per window: a
    // second call frees the list to which the first connection still writes.
    auto* shown = new QStringList;
    FShown.reset(shown);
    QObject::connect(Form->sbar, &QStatusBar::messageChanged, Form.get(),
                     [shown](const QString& text) { *shown << text; });
    return shown;
  }

 private:
  std::unique_ptr<QStringList> FShown;

 protected:

  // The zip test relies on these places: one file in a subfolder of Folder, one directly in it and
  // one outside it.
  QString Dune() const { return Folder + "pics/dune.jpg"; }
  QString Beach() const { return Folder + "beach.jpg"; }
  QString Cat() const { return Elsewhere + "cat.jpg"; }
};

// Records the text of a question (or of any other box) and answers it with `reply`.
// Clicks the button of this name in the box.
Answer Press(const char* button) {
  // The name is kept as a pointer, not copied, so pass a string literal.
  return [button](QWidget* box) { testsupport::clickButton(box, button); };
}

// Wraps another answer, noting what was asked before passing the box on. The list must outlive the
// answer, and it grows by one text for each box, so its size also tells how often the user was
// asked.
Answer Asked(QStringList* texts, const Answer& reply) {
  return [texts, reply](QWidget* box) {
    // A box with neither of the two memos is recorded by its object name, so an unexpected box
    // shows up in the comparison instead of passing unnoticed.
    QString text = QStringLiteral("<%1>").arg(box->objectName());
    for (const char* name : {"Memo1", "memWarning"})
      if (QWidget* memo = box->findChild<QWidget*>(name)) text = memo->property("plainText").toString();
    *texts << text;
    // The reply comes last because it closes the box from which the text is read.
    reply(box);
  };
}

// An answer that must never be needed: it records that the dialog came and closes it.
Answer Unexpected(bool* came) {
  return [came](QWidget* w) {
    *came = true;
    qobject_cast<QDialog*>(w)->reject();
  };
}

TEST_F(ScratchPad, WithoutACollectionTheListCommandsStayUsable) {
  SetPad({Beach()});
  Form->FScratchPad = {Beach()};
  // Calling the timer's handler directly brings the actions up to date without waiting for the
  // timer.
  Form->tmrUpdateTimer();
  for (const char* name : {"actScratchPadClear", "actScratchPadSaveTo", "actScratchPadCopyTo",
                           "actScratchPadZipFiles", "actScratchPadManager", "actScratchPadLoadInto",
                           "actFavManager", "actApplicationTags", "actToolsFeaturedManager"})
    EXPECT_TRUE(Form->action(name)->isEnabled()) << name;
  for (const char* name : {"actScratchPadAddTo", "actScratchPadRemove",
                           "actScratchPadAssignToContent", "actFavAdd", "actFavDelete",
                           "actFileEditTagCloud"})
    EXPECT_FALSE(Form->action(name)->isEnabled()) << name;
}

TEST_F(ScratchPad, AddAndRemoveSelectedWorkOnTheFileAsItStandsNow) {
  WriteCollection();
  Form->LoadCollection(FileName);
  ClickSection("Trips");
  TEntryListView* view = Form->lvContents;
  SetPad({Cat(), Beach()});
  // This path exists only in memory; if it turned up in the file, the command would have worked
  // from the old copy.
  Form->FScratchPad = {"/stale/copy.jpg"};
  for (int i = 0; i < view->Items().Count(); ++i) view->SetSelected(i, true);
  testsupport::RunNamedCommand(*Form, "actScratchPadAddTo");
  // beach.jpg is selected too but already in the pad, so it keeps its place and is not added
  // again. The new paths follow at the end.
  EXPECT_EQ(OnDisk(), (QStringList{Cat(), Beach(), Dune(), Elsewhere + "gone.jpg"}));
  EXPECT_TRUE(Form->Idle());

  // Everything except beach.jpg is selected, so dune.jpg and gone.jpg leave the pad and beach.jpg
  // stays.
  for (int i = 0; i < view->Items().Count(); ++i)
    view->SetSelected(i, view->Items()[i].FileName() != "beach.jpg");
  Form->FStopRequested = true;  // left over from an earlier command: removing is not stoppable
  testsupport::RunNamedCommand(*Form, "actScratchPadRemove");
  EXPECT_EQ(OnDisk(), (QStringList{Cat(), Beach()}));
  // After the command the copy in memory matches the file again.
  EXPECT_EQ(Form->FScratchPad, OnDisk());
}

TEST_F(ScratchPad, ClearAsksAndActsOnTheFile) {
  SetPad({Cat(), Beach()});
  // The copy in memory is empty while the file has two lines, so asking at all shows that the file
  // counts.
  Form->FScratchPad = {};
  {
    // Answer 7 declines and 6 agrees, as the pad's contents after each run show.
    QuestionAnswers answers({7});
    testsupport::RunNamedCommand(*Form, "actScratchPadClear");
    EXPECT_EQ(answers.Questions(), QStringList{"Are you sure?"});
  }
  EXPECT_EQ(OnDisk().size(), 2);
  QuestionAnswers answers({6});
  testsupport::RunNamedCommand(*Form, "actScratchPadClear");
  EXPECT_EQ(OnDisk(), QStringList{});
  EXPECT_TRUE(Form->FScratchPad.isEmpty());
}

TEST_F(ScratchPad, LoadIntoKeepsOnlyLinesNamingFilesAndMergesOrReplaces) {
  SetPad({Cat()});
  // The list lies in lists/, and its line sub/near.jpg is resolved against that folder, not
  // against the current directory.
  ASSERT_TRUE(QDir().mkpath(Dir + "lists/sub"));
  testsupport::WriteBytes(Dir + "lists/sub/near.jpg", "near");
  const QString list = Dir + "lists/pick.txt";
  // LF and CR LF ends, a missing file, a folder, a device, a blank line, a relative line and a
  // path the pad holds already.
  testsupport::WriteBytes(list, (Beach() + "\n" + Dir + "missing.jpg\r\n" + Folder + "\r\n" +
                                 "/dev/null\r\n\r\n" + "sub/near.jpg\n" + Cat() + "\r\n" + Dune())
                                    .toUtf8());
  // Merging keeps the pad's own line first and appends the new files in the list's order, without
  // repeating Cat(). Replacing takes the list's order alone, so Cat() comes third there.
  struct Case {
    int reply;
    const char* message;
    QStringList pad;
  } cases[] = {
      {6, "The file has been merged into existing Scratch Pad!",
       {Cat(), Beach(), Dir + "lists/sub/near.jpg", Dune()}},
      {7, "The file has replaced the previous Scratch Pad!",
       {Beach(), Dir + "lists/sub/near.jpg", Cat(), Dune()}},
  };
  for (const Case& c : cases) {
    // The case before has rewritten the pad, so each one starts again from a single line.
    SetPad({Cat()});
    QString shown;
    QStringList questions;
    AnswerChain chain({Choose({list}),
                       Asked(&questions, c.reply == 6 ? Yes() : No()),
                       Warning(&shown)});
    testsupport::RunNamedCommand(*Form, "actScratchPadLoadInto");
    EXPECT_EQ(chain.answered(), 3);
    EXPECT_EQ(questions, QStringList{"Merge, or Replace, Yes will Merge, No will Replace"});
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(OnDisk(), c.pad);
  }

  // A list of gone files replacing the pad leaves it empty.
  testsupport::WriteBytes(list, (Dir + "a.jpg\r\n" + Dir + "b.jpg\r\n").toUtf8());
  // The message box still has to be answered for the command to finish, though its text is not
  // recorded here.
  AnswerChain chain({Choose({list}), No(), Warning(nullptr)});
  testsupport::RunNamedCommand(*Form, "actScratchPadLoadInto");
  EXPECT_EQ(chain.answered(), 3);
  EXPECT_EQ(OnDisk(), QStringList{});
}

TEST_F(ScratchPad, SaveToWritesThePadAsTheFileHoldsItNow) {
  SetPad({Cat(), Beach()});
  Form->FScratchPad = {"/stale/copy.jpg"};
  const QString target = Dir + "saved.qvList";
  AnswerChain chain({Choose({Dir + "saved"})});  // the default extension is added
  testsupport::RunNamedCommand(*Form, "actScratchPadSaveTo");
  EXPECT_EQ(chain.answered(), 1);
  // Every line ends in CR LF, the last one included.
  EXPECT_EQ(testsupport::ReadBytes(target), (Cat() + "\r\n" + Beach() + "\r\n").toUtf8());
  EXPECT_EQ(Status(), "Scratch Pad saved to [" + target + "] 2 entries.");
}

TEST_F(ScratchPad, ZipReplacesAnOldArchiveWithACompleteOne) {
  SetPad({Cat(), Dune(), Dir + "missing.jpg"});
  const QString zipFile = Folder + "pad.zip";
  // The old content is not a zip archive, so opening the file further down can only succeed if it
  // was really replaced.
  testsupport::WriteBytes(zipFile, "an older archive");
  QStringList questions;
  // The cursor as it is while the archive is written, between its files.
  QList<Qt::CursorShape> cursors;
  // With an interval of 0 the timer fires whenever the event loop is free, so it samples the
  // cursor each time the command lets events through.
  QTimer sample;
  QObject::connect(&sample, &QTimer::timeout, [&] {
    const QCursor* cursor = QApplication::overrideCursor();
    // Samples taken while a dialog is open are skipped, since they say nothing about the writing.
    // No override cursor counts as an arrow.
    if (!QApplication::activeModalWidget()) cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
  });
  // Status texts mark the start and the end of the writing, so sampling covers just that stretch.
  // The timer is the context object, which ends this connection along with it.
  QObject::connect(Form->sbar, &QStatusBar::messageChanged, &sample, [&](const QString& text) {
    if (text.startsWith("Creating Output Zip [")) sample.start(0);
    if (text.startsWith("Scratch Pad zipped to [")) sample.stop();
  });
  // The file dialog asks before it names an existing file.
  AnswerChain chain({Choose({zipFile}), [](QWidget* w) { testsupport::clickButton(w, "Yes"); },
                     Asked(&questions, No())});
  testsupport::RunNamedCommand(*Form, "actScratchPadZipFiles");
  EXPECT_EQ(chain.answered(), 3);
  // Without this check, the next one would also hold for no samples at all, as 0 equals 0.
  EXPECT_FALSE(cursors.isEmpty());
  EXPECT_EQ(cursors.count(Qt::WaitCursor), cursors.size());
  EXPECT_EQ(questions, QStringList{"Would you like to now clear the list?"});
  EXPECT_EQ(Status(), "Scratch Pad zipped to [" + zipFile + "]");
  EXPECT_TRUE(Form->Idle());
  // The offer to clear was declined, so all three lines remain, including that of the missing
  // file.
  EXPECT_EQ(OnDisk().size(), 3);

  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  QStringList names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) names << zip_get_name(archive, i, 0);
  // The archive was only read, so it is closed without writing; the names were copied into strings
  // before.
  zip_discard(archive);
  // Below the archive's folder under their path there, elsewhere under their own names; the
  // missing file is skipped.
  EXPECT_EQ(names, (QStringList{"cat.jpg", "pics/dune.jpg"}));
}

TEST_F(ScratchPad, ZipStopsOnAnEmptyPadOrWhenALongPadIsDeclined) {
  SetPad({});
  {
    WarningWatch warnings;
    testsupport::RunNamedCommand(*Form, "actScratchPadZipFiles");
    EXPECT_EQ(warnings.Messages(), QStringList{"Scratch Pad is empty!"});
  }
  QStringList many;
  // The pad gets exactly ScratchZipAskFrom lines, which must already be enough to bring the
  // question.
  for (int i = 0; i < Form->variant().ScratchZipAskFrom; ++i) many << Dir + QString::number(i);
  SetPad(many);
  bool dialog = false;
  QStringList questions;
  // The second answer is there to notice a dialog that follows in spite of the No.
  AnswerChain chain({Asked(&questions, No()),
                     Unexpected(&dialog)},
                    {10000, 1500});
  testsupport::RunNamedCommand(*Form, "actScratchPadZipFiles");
  EXPECT_EQ(questions, QStringList{Form->variant().ScratchZipQuestion});
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(Form->Idle());
  EXPECT_EQ(OnDisk(), many);
}

TEST_F(ScratchPad, CopyToKeepsTimesAndNeverCopiesAFileOntoItself) {
  const QString target = Dir + "target/";
  ASSERT_TRUE(QDir().mkpath(target));
  // This file is both in the pad and in the target folder, so copying it would mean copying it
  // onto itself.
  testsupport::WriteBytes(target + "here.jpg", "already here");
  testsupport::WriteBytes(target + "cat.jpg", "an older cat");
  // A time well in the past, so that a copy stamped with the present moment would be noticed.
  const QDateTime stamp(QDate(2020, 5, 6), QTime(7, 8, 9));
  {
    QFile dune(Dune());
    ASSERT_TRUE(dune.open(QIODevice::ReadWrite));
    ASSERT_TRUE(dune.setFileTime(stamp, QFileDevice::FileModificationTime));
  }
  SetPad({Dune(), target + "here.jpg", Dir + "missing.jpg", Cat()});
  QStringList* status = WatchStatus();
  QStringList questions;
  // Only cat.jpg meets a different file of its name, so a single replace question comes before the
  // offer to clear the pad. here.jpg is the very same file and raises none.
  AnswerChain chain({Choose({target}), Asked(&questions, Press("BitBtn1")), Asked(&questions, No())});
  testsupport::RunNamedCommand(*Form, "actScratchPadCopyTo");
  // The filter keeps the texts containing "Cop", which covers the line for each file and the
  // closing one. Only the missing file counts as not copied; here.jpg is reported as copied
  // although nothing had to be done.
  EXPECT_EQ(status->filter("Cop"),
            (QStringList{"Copied [" + Dune() + "] to [" + target + "dune.jpg]",
                         "Copied [" + target + "here.jpg] to [" + target + "here.jpg]",
                         "Failed to Copy [" + Dir + "missing.jpg] to [" + target + "missing.jpg]",
                         "Copied [" + Cat() + "] to [" + target + "cat.jpg]",
                         "Completed Copy Scratch Pad Task - 1 file(s) could not be copied to " + target}));
  EXPECT_EQ(testsupport::ReadBytes(target + "dune.jpg"), "dune");
  EXPECT_EQ(QFileInfo(target + "dune.jpg").lastModified(), stamp);
  EXPECT_EQ(testsupport::ReadBytes(target + "here.jpg"), "already here");
  EXPECT_EQ(testsupport::ReadBytes(target + "cat.jpg"), "cat");
  EXPECT_FALSE(QFileInfo::exists(target + "missing.jpg"));
  // The three files are dune.jpg, here.jpg and cat.jpg.
  EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 3) << "no temporary file is left";
  // The message names the folder without its final slash, which chopped(1) removes here.
  EXPECT_EQ(questions, (QStringList{"The folder " + target.chopped(1) +
                                         " already holds a different file named cat.jpg.\nReplace it?",
                                     "Would you like to now clear the Scratch Pad?"}));
  EXPECT_EQ(OnDisk().size(), 4);
}

TEST_F(ScratchPad, CopyToReplacesADifferentFileOfTheSameNameOnlyWhenTold) {
  const QString target = Dir + "target/";
  ASSERT_TRUE(QDir().mkpath(target));
  // Each case lists its replies and the contents expected afterwards. In the first, No keeps the
  // old dune.jpg and Yes replaces cat.jpg. Yes to All settles both files with one reply, and
  // Cancel at the first question leaves both as they were.
  const struct {
    const char* what;
    std::vector<Answer> replies;  // to the replace questions, in turn
    const char* dune;
    const char* cat;
  } cases[] = {
      {"No, then Yes", {Press("BitBtn2"), Press("BitBtn1")}, "old dune", "cat"},
      {"Yes to All asks once", {Press("btnYesToAll")}, "dune", "cat"},
      {"Cancel stops the copy", {Press("btnCancel")}, "old dune", "old cat"},
      {"Escape is Cancel", {[](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
       "old dune", "old cat"},
  };
  for (const auto& c : cases) {
    // Both old files are written anew, because an earlier case may have replaced them.
    testsupport::WriteBytes(target + "dune.jpg", "old dune");
    testsupport::WriteBytes(target + "cat.jpg", "old cat");
    SetPad({Dune(), Cat()});
    QStringList questions;
    std::vector<Answer> answers = {Choose({target})};
    for (const Answer& reply : c.replies) answers.push_back(Asked(&questions, reply));
    // The offer to clear the pad comes at the end of each case, even after the copy was cancelled.
    answers.push_back(Asked(&questions, No()));
    AnswerChain chain(answers);
    testsupport::RunNamedCommand(*Form, "actScratchPadCopyTo");
    // All answers must have been used: "No, then Yes" needs four, for the folder, the two replace
    // questions and the offer to clear.
    EXPECT_EQ(chain.answered(), static_cast<int>(answers.size())) << c.what;
    EXPECT_EQ(questions.filter("Replace it?").size(), static_cast<int>(c.replies.size())) << c.what;
    EXPECT_EQ(testsupport::ReadBytes(target + "dune.jpg"), c.dune) << c.what;
    EXPECT_EQ(testsupport::ReadBytes(target + "cat.jpg"), c.cat) << c.what;
  }
}

TEST_F(ScratchPad, CopyToCancelledStillReportsAndOffersToClear) {
  SetPad({Cat()});
  QString shown;
  // Cancelling the choice of a folder copies nothing, but the command carries on to its offer to
  // clear the pad. Yes then empties it, which brings the closing message.
  AnswerChain chain({Cancel(), Yes(), Warning(&shown)});
  testsupport::RunNamedCommand(*Form, "actScratchPadCopyTo");
  EXPECT_EQ(chain.answered(), 3);
  EXPECT_EQ(Status(), "Completed Copy Scratch Pad Task");
  EXPECT_EQ(shown, "Scratch Pad is now empty!");
  EXPECT_EQ(OnDisk(), QStringList{});
}

TEST_F(ScratchPad, ManagerWritesTheEditedPadAndLeavesItAloneOnCancel) {
  SetPad({Cat(), Beach()});
  // The list is replaced inside the dialog, so the file can only match it if OK writes the edited
  // items back.
  AnswerChain edit({[](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGScratchManager*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Scratch Pad Manager");
    dialog->SetItems({"/p/new.jpg"});
    testsupport::clickButton(dialog, "btnOK");
  }});
  testsupport::RunNamedCommand(*Form, "actScratchPadManager");
  EXPECT_EQ(OnDisk(), QStringList{"/p/new.jpg"});

  // Another program adds to the pad while the manager is open and the user cancels.
  AnswerChain cancel({[&](QWidget* w) {
    SetPad({"/p/new.jpg", "/p/other.jpg"});
    testsupport::clickButton(w, "btnCancel");
  }});
  testsupport::RunNamedCommand(*Form, "actScratchPadManager");
  // Had Cancel written back the list as it was when the manager opened, the line added meanwhile
  // would be lost.
  EXPECT_EQ(OnDisk(), (QStringList{"/p/new.jpg", "/p/other.jpg"}));
}

// Fixture for assigning the pad to a section, starting with a collection of two sections open and
// no section selected.
class Assigning : public ScratchPad {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the collection is opened in the window that it prepares.
    ScratchPad::SetUp();
    OpenCollection(kTwoSections);
  }
};

TEST_F(Assigning, WithoutACollectionItWarns) {
  // This drops the window with the open collection. The pad is written afterwards because SetPad()
  // takes the file's path from the current window.
  NewWindow();
  SetPad({Cat()});
  WarningWatch warnings;
  testsupport::RunNamedCommand(*Form, "actScratchPadAssignToContent");
  EXPECT_EQ(warnings.Messages(), QStringList{"There is no collection currently loaded to assign to!"});
}

TEST_F(Assigning, AddsTheNewFilesAndReportsWhatWasAddedAndWhatWasSkipped) {
  const QString a = Picture("a.png", 1), b = Picture("b.png", 2);
  SetPad({a, b, Dir + "missing.png"});
  ClickSection("Alpha");
  QStringList* status = WatchStatus();
  {
    // Agreeing to assign but declining to clear leaves the same three paths in the pad for the
    // second run below.
    QuestionAnswers answers({6, 7});
    testsupport::RunNamedCommand(*Form, "actScratchPadAssignToContent");
    EXPECT_EQ(answers.Questions(),
              (QStringList{"Are you sure?", "Would you now like to clear the scratch pad?"}));
  }
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.png", "b.png"}));
  EXPECT_TRUE(status->contains("2 - files added. Skipped: 1 missing, in use or unreadable.")) << status->join("\n").toStdString();
  EXPECT_TRUE(Form->tvFilter->topLevelItemCount() > 0) << "the filter is built again";
  EXPECT_TRUE(Form->Document().Modified());
  EXPECT_TRUE(Form->Idle());
  // The collection's file is read from disk: the new count is already there, although the document
  // is marked as modified.
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), "2");

  // Everything is there already: nothing is added, and the count says so.
  status->clear();
  QuestionAnswers answers({6, 6});
  testsupport::RunNamedCommand(*Form, "actScratchPadAssignToContent");
  EXPECT_EQ(Form->lvContents->Items().Count(), 2);
  // The two numbers account for the whole pad: 2 files already in the section and 1 missing make
  // up its 3 lines.
  EXPECT_TRUE(status->contains(
      "0 - files added. Skipped: 2 already in the section, 1 missing, in use or unreadable."))
      << status->join("\n").toStdString();
  EXPECT_TRUE(status->contains("Scratch Pad Cleared!"));
  EXPECT_EQ(OnDisk(), QStringList{});
}

TEST_F(Assigning, NothingHappensWithoutASelectedSectionOrWhenDeclined) {
  const QString a = Picture("a.png", 1);
  SetPad({a});
  {
    bool asked = false;
    // No section is selected yet, so the command must end without asking anything.
    AnswerChain chain({Unexpected(&asked)}, {1500});
    testsupport::RunNamedCommand(*Form, "actScratchPadAssignToContent");
    EXPECT_FALSE(asked);
  }
  ClickSection("Alpha");
  // With a section selected the question does come, and declining it must leave both the section
  // and the pad unchanged.
  QuestionAnswers answers({7});
  testsupport::RunNamedCommand(*Form, "actScratchPadAssignToContent");
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);
  EXPECT_EQ(OnDisk(), QStringList{a});
}

}  // namespace
