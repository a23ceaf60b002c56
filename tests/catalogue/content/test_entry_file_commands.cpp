/*
 * Runs the commands that delete, clear, copy, move, zip and export the selected entries, and
 * compares the disk, the collection file and the rows of the views afterwards. A test selects rows
 * in the current view, sets up the answers to the coming dialogs and only then runs the command by
 * name, since the dialogs open while it runs. The collection has three entries in Trips (dune.jpg,
 * beach.jpg and gone.jpg, whose file is missing) and one in Home. The shared rule is that no file
 * is lost and that an entry's folder changes only when its file really moved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTest>

#include <tuple>
#include <vector>

#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "shared/bigini.h"
#include "shared/ziputils.h"

namespace {

using namespace windowtest;

// Opens a fresh trip collection with the Trips section showing. The helpers that look up entries
// read the collection file anew, so they show what was written and not what the form holds in
// memory.
class EntryFileCommands : public WindowTest {
 protected:
  // Two table tests also call this by hand at the start of each case, so it must rebuild the files
  // and the form completely and not count on running once.
  void SetUp() override {
    WindowTest::SetUp();
    WriteCollection();
    Form->LoadCollection(FileName);
    ClickSection("Trips");
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  }
  // Works on the view that is showing, so a test that wants another page has to switch to it
  // first. Every row with a matching file name is selected, which may be several, and a name
  // without a row is passed over silently.
  void Select(const QStringList& captions) {
    TEntryListView* view = Form->CurrentListView();
    view->ClearSelection();
    for (int i = 0; i < view->Items().Count(); ++i)
      if (captions.contains(view->Items()[i].FileName())) view->SetSelected(i, true);
  }
  QStringList TripGuids() {
    QStringList list;
    TBigIniFile ini(FileName);
    ini.ReadNumberedList("Trips", list);
    return list;
  }
  // An entry counts as gone when its section has no Filename, whether the key is missing or empty.
  bool EntryExists(const QString& guid) {
    TBigIniFile ini(FileName);
    return !ini.ReadString("Trips_" + guid, "Filename", "").isEmpty();
  }
  QString Dune() const { return Folder + "pics/dune.jpg"; }
};

TEST_F(EntryFileCommands, DeleteRemovesTheSelectedEntriesAndKeepsTheirFiles) {
  Select({"dune.jpg", "gone.jpg"});
  // The GUID of beach.jpg is not a constant of the tests, so it is taken from its row. After the
  // delete it must be the only one left in the section's list.
  const QString beachGuid = RowNamed(Form->lvContents, "beach.jpg").SubItems[12];
  // 6 agrees and 7 refuses. The first question is about the entries and the second about their
  // files, so {6, 7} drops the entries but leaves dune.jpg on disk, while {6, 6} in the next test
  // removes the file too.
  QuestionAnswers answers({6, 7});
  testsupport::RunNamedCommand(*Form, "actContentDelete");
  ASSERT_EQ(answers.Questions().size(), 2);
  EXPECT_EQ(answers.Questions()[0], QString("This will remove [2] items, are you sure?"));
  EXPECT_TRUE(answers.Questions()[1].startsWith("Remove from disk as well?"));
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"beach.jpg"});
  EXPECT_EQ(TripGuids(), QStringList{beachGuid});
  EXPECT_FALSE(EntryExists(kDuneGuid));
  EXPECT_FALSE(EntryExists(kGoneGuid));
  EXPECT_EQ(Form->FindInAllView("Trips", kDuneGuid), -1);
  // The entry in Home must survive, so the delete has to take out just the chosen entries and not
  // rebuild the view from Trips.
  EXPECT_GE(Form->FindInAllView("Home", kCatGuid), 0);
  EXPECT_TRUE(QFile::exists(Dune()));
}

TEST_F(EntryFileCommands, DeleteToDiskUsesTheTrash) {
  Select({"dune.jpg"});
  QuestionAnswers answers({6, 6});
  testsupport::RunNamedCommand(*Form, "actContentDelete");
  EXPECT_FALSE(QFile::exists(Dune()));
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"beach.jpg", "gone.jpg"}));
  // The trash holds it: the user can take it back.
  const QString trash = QDir::homePath() + "/.local/share/Trash/files/dune.jpg";
  // The trash lies under XDG_DATA_HOME when that is set and under ~/.local/share otherwise, so
  // either place will do.
  const QString xdgTrash = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/dune.jpg";
  EXPECT_TRUE(QFile::exists(trash) || QFile::exists(xdgTrash));
}

TEST_F(EntryFileCommands, RemovingOnlyFromTheSectionViewWithAllItsPreconditions) {
  Form->nbList->setCurrentIndex(2);
  // Selected after the page was switched, so the commands are refused because of the view and not
  // for want of a selected row.
  Select({"dune.jpg"});
  for (auto run : {"actContentDelete", "actContentClear"}) {
    // Made anew for each command, so each one must give exactly one warning of its own.
    WarningWatch warnings;
    testsupport::RunNamedCommand(*Form, run);
    EXPECT_EQ(warnings.Messages().size(), 1);
  }
  // Three entries of Trips and one of Home: the refused commands removed nothing.
  EXPECT_EQ(Form->lvAll->Items().Count(), 4);
  Form->nbList->setCurrentIndex(0);
  QuestionAnswers answers({6, 7});
  // Clear takes the whole section and needs no selection, which is why the question speaks of 3
  // items. In the view of all entries 4 - 3 = 1 remains.
  testsupport::RunNamedCommand(*Form, "actContentClear");
  EXPECT_EQ(answers.Questions(),
            (QStringList{"This will clear [3] items, are you sure?", "Remove from disk as well?"}));
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);
  EXPECT_EQ(TripGuids(), QStringList{});
  EXPECT_FALSE(EntryExists(kDuneGuid));
  EXPECT_EQ(Form->lvAll->Items().Count(), 1);
  EXPECT_TRUE(QFile::exists(Dune()));
  EXPECT_TRUE(Form->Idle());
}

TEST_F(EntryFileCommands, CopyFilenamePutsTheFullPathOnTheClipboard) {
  Select({"gone.jpg"});
  // A reference to the row itself, so the folder set on the next line is the one the command
  // reads.
  TListItem& row = Form->lvContents->Items()[Form->lvContents->FirstSelected()];
  row.SubItems[0] = "/some/folder";  // no trailing separator
  testsupport::RunNamedCommand(*Form, "actContentCopyFilename");
  // The separator is put in where the folder lacks one. The file need not exist for its path to be
  // copied.
  EXPECT_EQ(QApplication::clipboard()->text(), QString("/some/folder/gone.jpg"));
  EXPECT_EQ(Form->StatusText(), QString("/some/folder/gone.jpg - Copied to clipboard!"));
}

TEST_F(EntryFileCommands, CopyToReplacesTheTargetOnYesAndNeverCopiesAFileOntoItself) {
  // The target's content differs from the source's "beach", which is what makes the command ask.
  WriteBytes(Elsewhere + "beach.jpg", "older");
  Select({"beach.jpg", "gone.jpg"});
  const QByteArray before = ReadBytes(FileName);
  QString question;
  AnswerChain answers({Choose({Elsewhere}), [&question](QWidget* box) {
                         // The question is read before the button is clicked, because the click
                         // ends the dialog.
                         question = box->findChild<QWidget*>("Memo1")->property("plainText").toString();
                         testsupport::clickButton(box, "BitBtn1");
                       }});
  testsupport::RunNamedCommand(*Form, "actContentCopyTo");
  EXPECT_EQ(answers.answered(), 2);
  // Elsewhere ends in a slash and the message names the folder without it, hence chopped(1).
  EXPECT_EQ(question, "The folder " + Elsewhere.chopped(1) +
                          " already holds a different file named beach.jpg.\nReplace it?");
  EXPECT_EQ(ReadBytes(Elsewhere + "beach.jpg"), QByteArray("beach"));
  // Copying leaves the collection file byte for byte as it was; the entries still point at the
  // originals.
  EXPECT_EQ(ReadBytes(FileName), before);
  EXPECT_EQ(Form->FLastImportDir, Elsewhere);

  // Now the target is the folder beach.jpg already lives in. Clearing the target before copying
  // would destroy the source, so its bytes are checked again.
  AnswerChain again({Choose({Folder})});
  testsupport::RunNamedCommand(*Form, "actContentCopyTo");
  EXPECT_EQ(ReadBytes(Folder + "beach.jpg"), QByteArray("beach"));
}

// A filtered view lists an entry once for each of its featured values that match: copying both
// listings copies the file once and asks nothing about the copy just made.
TEST_F(EntryFileCommands, CopyOfAnEntryListedTwiceAsksNothingAboutItsOwnCopy) {
  const int at = RowIndex(Form->lvContents, RowNamed(Form->lvContents, "beach.jpg").SubItems[12]);
  Form->lvFiltered->Items().Clear();
  // Both rows share one entry, as they do in a filtered view, instead of being two entries with
  // equal values.
  for (int i = 0; i < 2; ++i) Form->lvFiltered->Items().AppendShared(Form->lvContents->Items().Ref(at));
  Form->nbList->setCurrentIndex(1);
  Form->lvFiltered->SelectAll();
  {
    // Only the folder dialog has an answer. A question about replacing the copy just made would
    // count as unexpected.
    auto answers = testsupport::AnswerEvery::InTurn({Choose({Elsewhere})});
    testsupport::RunNamedCommand(*Form, "actContentCopyTo");
    EXPECT_EQ(answers.unexpected(), 0);
  }
  EXPECT_EQ(ReadBytes(Elsewhere + "beach.jpg"), QByteArray("beach"));
  // The second listing must not be counted as a failed copy either.
  EXPECT_FALSE(Form->StatusText().contains("could not"));
}

TEST_F(EntryFileCommands, CopyAndMoveAskBeforeReplacingADifferentFileOfTheSameName) {
  // `replies` has one item for each question expected, and nullptr stands for the Escape key. A
  // case with fewer replies than files also checks that the command stops asking: after Yes to All
  // or Cancel the second file brings no question.
  const struct {
    const char* what;
    bool move;
    std::vector<const char*> replies;  // to the replace questions, dune.jpg's first
    const char* dune;                  // what the target folder then holds
    const char* beach;
  } cases[] = {
      {"copy: No, then Yes", false, {"BitBtn2", "BitBtn1"}, "old dune", "beach"},
      {"copy: Yes to All asks once", false, {"btnYesToAll"}, "dune", "beach"},
      {"copy: Cancel stops", false, {"btnCancel"}, "old dune", "old beach"},
      {"copy: Escape is Cancel", false, {nullptr}, "old dune", "old beach"},
      {"move: Yes, then No", true, {"BitBtn1", "BitBtn2"}, "dune", "old beach"},
      {"move: Cancel stops", true, {"btnCancel"}, "old dune", "old beach"},
  };
  for (const auto& c : cases) {
    // The case before may have moved the files and changed their rows, so each case starts from a
    // new collection.
    SetUp();
    WriteBytes(Elsewhere + "dune.jpg", "old dune");
    WriteBytes(Elsewhere + "beach.jpg", "old beach");
    Select({"dune.jpg", "beach.jpg"});
    std::vector<Answer> answers = {Choose({Elsewhere})};
    for (const char* reply : c.replies)
      answers.push_back([reply](QWidget* box) {
        if (reply) testsupport::clickButton(box, reply);
        else QTest::keyClick(box, Qt::Key_Escape);
      });
    AnswerChain chain(answers);
    if (c.move) testsupport::RunNamedCommand(*Form, "actContentMoveTo");
    else testsupport::RunNamedCommand(*Form, "actContentCopyTo");
    // The folder dialog counts too: "Yes to All" must come to 1 + 1 = 2 answers, "No, then Yes" to
    // 1 + 2 = 3.
    EXPECT_EQ(chain.answered(), static_cast<int>(answers.size())) << c.what;
    EXPECT_EQ(ReadBytes(Elsewhere + "dune.jpg"), QByteArray(c.dune)) << c.what;
    EXPECT_EQ(ReadBytes(Elsewhere + "beach.jpg"), QByteArray(c.beach)) << c.what;
    // A file not moved stays where it was, and so does its entry.
    for (const auto& [name, path, guid] :
         {std::tuple{"dune.jpg", Dune(), kDuneGuid}, std::tuple{"beach.jpg", Folder + "beach.jpg", QString()}}) {
      // Each source file holds its own name without the extension, so dune.jpg was moved if the
      // target now holds "dune". In "move: Yes, then No" that is true for dune.jpg and false for
      // beach.jpg, which still holds "old beach".
      const bool moved = c.move && ReadBytes(Elsewhere + name) == QByteArray(name).chopped(4);
      EXPECT_EQ(QFile::exists(path), !moved) << c.what << " " << name;
      // The GUID of beach.jpg is left empty in the list above, so only the row of dune.jpg is
      // checked for its folder.
      if (!guid.isEmpty()) {
        EXPECT_EQ(Row(Form->lvContents, guid).SubItems[0], moved ? Elsewhere : Folder + "pics/") << c.what;
      }
    }
  }
}

TEST_F(EntryFileCommands, MoveToMovesWhatItCanAndNeverLosesAFile) {
  Select({"dune.jpg", "gone.jpg"});
  AnswerChain answers({Choose({Elsewhere})});
  testsupport::RunNamedCommand(*Form, "actContentMoveTo");
  EXPECT_FALSE(QFile::exists(Dune()));
  EXPECT_EQ(ReadBytes(Elsewhere + "dune.jpg"), QByteArray("dune"));
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[0], Elsewhere);
  // The row in the view of all entries must follow as well, or the two views would name different
  // places for one file.
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems[0], Elsewhere);
  TBigIniFile ini(FileName);
  // The stored path is relative to the collection's folder, while the rows hold the full one.
  EXPECT_EQ(ini.ReadString("Trips_" + kDuneGuid, "Path", ""), QString("../elsewhere/"));
  // The missing file's row keeps its folder.
  EXPECT_EQ(Row(Form->lvContents, kGoneGuid).SubItems[0], Elsewhere);
  // The new path is already in the file at this point, and the document still counts as modified.
  EXPECT_TRUE(Form->Document().Modified());

  // Moving into the folder the file already lives in keeps it.
  Select({"dune.jpg"});
  AnswerChain again({Choose({Elsewhere})});
  testsupport::RunNamedCommand(*Form, "actContentMoveTo");
  // Source and target are the same file here, so removing either one as part of the move would
  // lose it.
  EXPECT_EQ(ReadBytes(Elsewhere + "dune.jpg"), QByteArray("dune"));
  EXPECT_EQ(Row(Form->lvContents, kDuneGuid).SubItems[0], Elsewhere);
}

TEST_F(EntryFileCommands, MoveNeverReplacesAFileItMovedThereItself) {
  const QString first = "{A1000000-0000-4000-8000-000000000001}";
  const QString second = "{A2000000-0000-4000-8000-000000000002}";
  // Two files share a name but not their content, so moving both into one folder makes the second
  // collide with the first.
  WriteBytes(Dir + "one/x.jpg", "first");
  WriteBytes(Dir + "two/x.jpg", "second");
  OpenCollection(Crlf({"[Sections]", "Count=1", "1=Twins", "", "[Twins]", "Count=2", "1=" + first,
                       "2=" + second, "", "[Twins_" + first + "]", "Filename=x.jpg", "Path=" + Dir + "one/",
                       "GUID=" + first, "", "[Twins_" + second + "]", "Filename=x.jpg",
                       "Path=" + Dir + "two/", "GUID=" + second, ""}));
  ClickSection("Twins");
  // Both rows have this file name, so this one call selects the two of them.
  Select({"x.jpg"});
  {
    // Whatever the user would answer to a question about replacing the first file.
    AnswerChain answers({Choose({Elsewhere}), [](QWidget* box) { testsupport::clickButton(box, "btnYesToAll"); }});
    testsupport::RunNamedCommand(*Form, "actContentMoveTo");
  }
  // The first file to arrive stays. The second keeps its place on disk and in its row, and the
  // status counts it as the one file not moved.
  EXPECT_EQ(ReadBytes(Elsewhere + "x.jpg"), QByteArray("first"));
  EXPECT_FALSE(QFile::exists(Dir + "one/x.jpg"));
  EXPECT_EQ(ReadBytes(Dir + "two/x.jpg"), QByteArray("second"));
  EXPECT_EQ(Row(Form->lvContents, first).SubItems[0], Elsewhere);
  EXPECT_EQ(Row(Form->lvContents, second).SubItems[0], Dir + "two/");
  EXPECT_EQ(Form->StatusText(), "1 file(s) could not be moved to " + Elsewhere);

  // A view that lists one entry twice moves its file once and misses nothing.
  const int at = RowIndex(Form->lvContents, second);
  Form->lvFiltered->Items().Clear();
  for (int i = 0; i < 2; ++i) Form->lvFiltered->Items().AppendShared(Form->lvContents->Items().Ref(at));
  Form->nbList->setCurrentIndex(1);
  // Both listings of the entry are selected, so the command meets the same file twice.
  Form->lvFiltered->SetSelected(0, true);
  Form->lvFiltered->SetSelected(1, true);
  QDir().mkpath(Dir + "three/");
  AnswerChain again({Choose({Dir + "three/"})});
  testsupport::RunNamedCommand(*Form, "actContentMoveTo");
  EXPECT_EQ(ReadBytes(Dir + "three/x.jpg"), QByteArray("second"));
  // Once the first listing has moved the file, the old path is empty. Trying it again for the
  // second listing would report a failure that did not happen.
  EXPECT_FALSE(Form->StatusText().contains("could not"));
}

TEST_F(EntryFileCommands, CopyAndMoveSayHowManyFilesDidNotReachTheFolder) {
  // An empty `status` means that no failure may be reported. Otherwise it is the start of the
  // message, which the folder completes.
  const struct {
    const char* what;
    bool move;
    QStringList selected;
    bool folderInTheWay;  // the target folder holds a folder named dune.jpg
    QString status;
  } cases[] = {
      {"copy: all arrive", false, {"dune.jpg", "beach.jpg"}, false, ""},
      {"copy: a missing file", false, {"dune.jpg", "gone.jpg"}, false,
       "1 file(s) could not be copied to "},
      {"copy: a folder in the way", false, {"dune.jpg", "beach.jpg"}, true,
       "1 file(s) could not be copied to "},
      {"move: a folder in the way", true, {"dune.jpg", "beach.jpg"}, true,
       "1 file(s) could not be moved to "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Files copied by an earlier case would still be here, and a dune.jpg among them would keep
    // the folder of that name from being made below.
    QDir(Elsewhere).removeRecursively();
    QDir().mkpath(Elsewhere);
    if (c.folderInTheWay) QDir().mkpath(Elsewhere + "dune.jpg");
    // A known text to start from, so a failure message found later comes from this command.
    Form->SetStatus("before");
    Select(c.selected);
    // The second answer is there in case a replace question comes up. Not every case has one, so
    // the number of answers given is not checked.
    AnswerChain answers({Choose({Elsewhere}),
                         [](QWidget* box) { testsupport::clickButton(box, "BitBtn1"); }});
    if (c.move) testsupport::RunNamedCommand(*Form, "actContentMoveTo");
    else testsupport::RunNamedCommand(*Form, "actContentCopyTo");
    // ReadBytes gives "<missing>" for a file that is not there. The other file must arrive even
    // when dune.jpg is blocked.
    EXPECT_EQ(ReadBytes(Elsewhere + "beach.jpg"), QByteArray(c.selected.contains("beach.jpg") ? "beach" : "<missing>"));
    if (c.status.isEmpty()) EXPECT_FALSE(Form->StatusText().contains("could not"));
    else EXPECT_EQ(Form->StatusText(), c.status + Elsewhere);
    // The file that did not move is still where its entry says.
    if (c.move) {
      EXPECT_TRUE(QFile::exists(Dune()));
    }
  }
}

TEST_F(EntryFileCommands, ZipToStoresTheSelectedFilesRelativeToTheCollection) {
  Select({"dune.jpg", "beach.jpg"});
  const QString zip = Dir + "out.zip";
  // The first dialog takes the name of the archive and the second is simply accepted.
  AnswerChain answers({Choose({zip}), [](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); }});
  testsupport::RunNamedCommand(*Form, "actContentZipTo");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_EQ(Form->StatusText(), "Zip File Created @ " + zip);
  UnzipToFolder(zip, Dir + "unzipped");
  // The archive keeps the path below the collection's folder: pics/dune.jpg stays in pics, and
  // beach.jpg lies at the top.
  EXPECT_EQ(ReadBytes(Dir + "unzipped/pics/dune.jpg"), QByteArray("dune"));
  EXPECT_EQ(ReadBytes(Dir + "unzipped/beach.jpg"), QByteArray("beach"));
  EXPECT_TRUE(Form->Idle());
}

TEST_F(EntryFileCommands, ListExportWritesTheSelectedPathsInListOrder) {
  Form->lvContents->ClearSelection();
  // Row 2 is selected before row 0 on purpose: the export must follow the rows and not the order
  // of selecting, so row 0 comes first in the file.
  Form->lvContents->SetSelected(2, true);
  Form->lvContents->SetSelected(0, true);
  const QString list = Dir + "out.qvList";
  AnswerChain answers({Choose({list})});
  testsupport::RunNamedCommand(*Form, "actContentSaveAsQVList");
  const TListItems& rows = Form->lvContents->Items();
  // Each path ends in CR LF, the last one included, and the text is UTF-8.
  EXPECT_EQ(ReadBytes(list), (EntryFilePath(rows[0]) + "\r\n" + EntryFilePath(rows[2]) + "\r\n").toUtf8());
  EXPECT_EQ(Form->StatusText(), "Output contents to QVList (" + list + ")");
}

TEST_F(EntryFileCommands, ListExportWithoutASelectedRowSaysThatNothingWasExported) {
  Form->lvContents->ClearSelection();
  bool asked = false;
  // If the file dialog did open, it would be noted and cancelled, so the test fails on `asked`
  // instead of waiting for an answer.
  AnswerChain answers({[&asked](QWidget* dialog) {
                         asked = true;
                         Cancel()(dialog);
                       }},
                      {1000});
  testsupport::RunNamedCommand(*Form, "actContentSaveAsQVList");
  EXPECT_FALSE(asked) << "no dialog without a row to write";
  EXPECT_EQ(Form->StatusText(), QString("No entries selected, nothing was exported."));
}

}  // namespace
