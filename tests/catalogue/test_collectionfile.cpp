// The collection file held for a running command: one parse shared by the routines the command
// calls, written when the command ends and before any modal window, read again when someone
// else replaced it, and a save that replaces the file exactly once.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <optional>

#include "catalogue/window_fixture.h"
#include "catalogue/collectionfile.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/file/file_dialogs.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/ziputils.h"
#include "support/commands.h"
#include "support/replacecounter.h"
#include "catalogue/document_setup.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"

using namespace windowtest;

namespace {

using testsupport::TReplaceCounter;

class CollectionFileTest : public WindowTest {
 protected:
  void Open() {
    WriteCollection({"[Settings]", "LastSection=0", ""});
    Form->LoadCollection(FileName);
    ASSERT_EQ(Form->FCurrentSection, Node("Trips"));
  }

  // Changes the dune entry's caption through SaveEntry, the way single-row edits write.
  void EditDune(const QString& caption) {
    TListItem row = Row(Form->lvContents, kDuneGuid);
    row.SubItems[5] = caption;
    Form->SaveEntry("Trips", row);
  }

  QString Stored(const QString& section, const QString& key) {
    return TBigIniFile(FileName).ReadString(section, key, "<none>");
  }

  // Writes a key straight into the file, as another program or a routine without the holder.
  void WriteOutside(const QString& section, const QString& key, const QString& value) {
    TBigIniFile other(FileName);
    other.WriteString(section, key, value);
    other.UpdateFile();
  }

  bool Run(const std::function<void()>& handler) { return Form->RunCommand(handler); }

  // Edits that go only through the held file, made while the disk is full: the quick editor's
  // keywords of the shown entry (written back when the next row is clicked) and the caption of
  // an entry of a section that is not shown, edited in the all-entries view. The file stays as
  // it was (kept in `Unwritten`) and the collection shows as modified.
  void EditWhileTheDiskIsFull() {
    Open();
    Unwritten = ReadBytes(FileName);
    Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
    ASSERT_TRUE(Run([&] { Form->lvContentsClick(); }));
    Form->QuickEditorPane().Editor().txtKeywords->setEditText("desert");
    {
      testsupport::FileSizeLimit full(64);
      Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid));
      EXPECT_THROW(Run([&] { Form->lvContentsClick(); }), EInOutError);
      TListItems& all = Form->lvAll->Items();
      const int cat = Form->FindEntryRow(Form->lvAll, "Home", kCatGuid);
      all[cat].SubItems[5] = "Cat on the sofa";
      EXPECT_THROW(Run([&] { Form->SaveEntry("Home", all[cat]); }), EInOutError);
    }
    ASSERT_EQ(ReadBytes(FileName), Unwritten);
    ASSERT_TRUE(Form->Document().Modified());
  }

  // The file alone holds both edits.
  void ExpectTheEditsStored() {
    EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Keywords"), "desert");
    EXPECT_EQ(Stored("Home_" + kCatGuid, "Caption"), "Cat on the sofa");
  }

  QByteArray Unwritten;
};

}  // namespace

TEST_F(CollectionFileTest, ACommandOnTheFileHeldSinceTheLoadParsesNothingAndWritesWhenItEnds) {
  Open();
  const QByteArray before = ReadBytes(FileName);
  TReplaceCounter replaces(Folder, "trip.Pictavo");
  int parses = -1;
  QByteArray during;

  ASSERT_TRUE(Run([&] {
    EditDune("First");
    Form->UpdateCollectionHeader();
    Form->FilterPane().BuildFilter();
    EditDune("Second");
    Form->SaveSectionList();
    during = ReadBytes(FileName);
    parses = Form->FCollectionFile->Parses();
  }));

  EXPECT_EQ(parses, 0);
  EXPECT_EQ(during, before);  // nothing reached the disk while the command ran
  EXPECT_EQ(replaces.Count(), 1);
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Second");
  EXPECT_EQ(Form->FCollectionFile, nullptr);
}

TEST_F(CollectionFileTest, ARoutineOutsideACommandHoldsTheFileForItsCall) {
  Open();
  EditDune("Written at once");
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Written at once");
  EXPECT_EQ(Form->FCollectionFile, nullptr);
}

TEST_F(CollectionFileTest, HeldChangesReachTheDiskBeforeAModalWindowShows) {
  Open();
  const struct {
    const char* name;
    std::function<void()> open;
  } windows[] = {
      {"warning", [] { ShowWarning("Title", "A message"); }},
      {"question", [] { Ask("A question?"); }},
      {"file dialog", [this] {
         Form->CreateFileDialogs();
         RunFileDialog(Form->dlgOpen, Folder);
       }},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    const QString caption = QStringLiteral("Before the %1").arg(window.name);
    QString seen;
    testsupport::ModalAnswer answer([&](QWidget* box) {
      seen = Stored("Trips_" + kDuneGuid, "Caption");
      static_cast<QDialog*>(box)->reject();
    });
    ASSERT_TRUE(Run([&] {
      EditDune(caption);
      window.open();
    }));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(seen, caption);
  }
}

TEST_F(CollectionFileTest, AFileReplacedMeanwhileIsReadAgain) {
  Open();
  QString seenAfter;
  int parses = 0;
  ASSERT_TRUE(Run([&] {
    TCollectionScope file(*Form);
    EXPECT_EQ(file.File().ReadString("Properties", "Title", "<none>"), "<none>");
    WriteOutside("Properties", "Title", "From outside");
    seenAfter = file.File().ReadString("Properties", "Title", "<none>");
    parses = file.Holder().Parses();
  }));
  EXPECT_EQ(seenAfter, "From outside");
  EXPECT_EQ(parses, 1);
}

TEST_F(CollectionFileTest, BetweenCommandsOurWritesKeepTheParseAndAnotherProgramsChangeIsReadAgain) {
  Open();
  auto parsesOf = [&](const std::function<void()>& work) {
    int parses = -1;
    EXPECT_TRUE(Run([&] {
      work();
      parses = Form->FCollectionFile->Parses();
    }));
    return parses;
  };
  EXPECT_EQ(parsesOf([&] { EditDune("First"); }), 0);
  EXPECT_EQ(parsesOf([&] { EditDune("Second"); }), 0);  // our own write left the parse valid
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Second");

  // Another program replaces the file (a new inode), or edits it in place at the same size.
  const struct {
    const char* name;
    std::function<void()> change;
    const char* caption;
  } outside[] = {
      {"replaced", [&] { WriteOutside("Properties", "Title", "From outside"); }, "Third"},
      {"edited in place", [&] {
         QFile file(FileName);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         const QByteArray text = file.readAll();
         const qsizetype at = text.indexOf("From outside");
         ASSERT_GE(at, 0);
         file.seek(at);
         file.write("FROM OUTSIDE");
       }, "Fourth"},
  };
  for (const auto& change : outside) {
    SCOPED_TRACE(change.name);
    const QString title = QString::fromLatin1(change.name) == "replaced" ? "From outside" : "FROM OUTSIDE";
    change.change();
    QString seen;
    EXPECT_EQ(parsesOf([&] {
      seen = Form->FCollectionFile->File().ReadString("Properties", "Title", "<none>");
      EditDune(change.caption);
    }), 1);
    EXPECT_EQ(seen, title);
    // Our change is made on their text; theirs is never overwritten by the copy held before.
    EXPECT_EQ(Stored("Properties", "Title"), title);
    EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), change.caption);
  }
}

// Deleted by another program between two commands: the next edit writes the collection as it
// was held, with the edit, and not a file that holds nothing but that edit.
TEST_F(CollectionFileTest, AFileDeletedBetweenCommandsIsWrittenBackWhole) {
  Open();
  const QString stored = Stored("Sections", "1");
  ASSERT_NE(stored, "<none>");
  ASSERT_TRUE(QFile::remove(FileName));
  ASSERT_TRUE(Run([&] { EditDune("After the delete"); }));
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "After the delete");
  EXPECT_EQ(Stored("Sections", "1"), stored);
  EXPECT_NE(Stored("Home_" + kCatGuid, "GUID"), "<none>");
}

// Moved away by another program after a save, nothing changed since: the next save puts the
// whole collection back where it was opened, rather than writing nothing and saying it saved.
TEST_F(CollectionFileTest, ASaveAfterTheFileWentPutsTheWholeCollectionBack) {
  Open();
  ASSERT_TRUE(Run([&] { Form->SaveCollection(FileName); }));
  const QByteArray saved = ReadBytes(FileName);
  ASSERT_TRUE(QFile::rename(FileName, Path("moved.Pictavo")));
  ASSERT_TRUE(Run([&] { Form->SaveCollection(FileName); }));
  EXPECT_EQ(ReadBytes(FileName), saved);
}

// Another program put a file that is no collection in the collection's place: an edit must
// leave that file exactly as it is, and say why it wrote nothing.
TEST_F(CollectionFileTest, AFileReplacedByOneThatIsNoCollectionIsNeverWrittenOver) {
  Open();
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\nnot text", 24);
  WriteBytes(FileName, picture);
  EXPECT_THROW(Run([&] { EditDune("Over the picture"); }), EInOutError);
  EXPECT_EQ(ReadBytes(FileName), picture);
}

// An edit was refused (a picture stood in the file's place) and its parse let go; then the file
// went too. The sections not shown lived only in the file: a save must not put the shown
// section and the collection's keys alone in its place, and must save once the file is back.
TEST_F(CollectionFileTest, AFileGoneAfterItsParseWasLetGoIsNotMadeAgainFromNothing) {
  Open();
  const QByteArray collection = ReadBytes(FileName);
  WriteBytes(FileName, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  EXPECT_THROW(Run([&] { EditDune("Refused"); }), EInOutError);
  ASSERT_TRUE(QFile::remove(FileName));
  EXPECT_THROW(Run([&] { Form->SaveCollection(FileName); }), EInOutError);
  EXPECT_FALSE(QFileInfo::exists(FileName));

  WriteBytes(FileName, collection);
  ASSERT_TRUE(Run([&] { Form->SaveCollection(FileName); }));
  EXPECT_NE(Stored("Home_" + kCatGuid, "GUID"), "<none>");
}

// An edit the file could not take is still the window's: the collection shows as modified, so
// that closing asks and a save can write it once the file can be written again.
TEST_F(CollectionFileTest, AnEditThatCouldNotBeWrittenLeavesTheCollectionModified) {
  Open();
  ASSERT_FALSE(Form->Document().Modified());
  // The collection's folder is gone: no file can be made there.
  ASSERT_TRUE(QDir(QFileInfo(FileName).absolutePath()).removeRecursively());
  EXPECT_THROW(Run([&] { EditDune("Not written"); }), EInOutError);
  EXPECT_TRUE(Form->Document().Modified());
}

// A save while the disk is still full fails and says so; once the disk has room, it writes
// the edits the file could not take before, not only the shown section.
TEST_F(CollectionFileTest, ASaveOnceTheDiskHasRoomWritesTheEditsTheFileCouldNotTake) {
  ASSERT_NO_FATAL_FAILURE(EditWhileTheDiskIsFull());
  Form->SetStatus(QString());
  {
    testsupport::FileSizeLimit full(64);
    EXPECT_THROW(testsupport::RunNamedCommand(*Form, "actFileSave"), EInOutError);
  }
  EXPECT_FALSE(Form->StatusText().endsWith("Saved!"));
  EXPECT_EQ(ReadBytes(FileName), Unwritten);
  EXPECT_TRUE(Form->Document().Modified());
  // Another program's write meanwhile stays: the edits are made again on top of it.
  WriteOutside("Browser", "Interval", "7");

  testsupport::RunNamedCommand(*Form, "actFileSave");
  EXPECT_TRUE(Form->StatusText().endsWith("Saved!"));
  EXPECT_FALSE(Form->Document().Modified());
  ExpectTheEditsStored();
  EXPECT_EQ(Stored("Browser", "Interval"), "7");
}

// The save question about edits the file could not take, asked while the disk is still full,
// room made while it shows: Yes saves them; No undoes them no more than any edit written at
// once, so the next write makes them; Cancel and the close icon keep them for a save.
TEST_F(CollectionFileTest, TheSaveQuestionAboutEditsTheFileCouldNotTake) {
  const struct {
    const char* name;
    testsupport::Answer answer;
    bool stays;  // the collection stays open and modified (and is saved then)
  } cases[] = {
      {"Yes", testsupport::Yes(), false},
      {"No", testsupport::No(), false},
      {"Cancel", testsupport::Cancel(), true},
      {"close icon", testsupport::closeByIcon, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    ASSERT_NO_FATAL_FAILURE(EditWhileTheDiskIsFull());
    {
      std::optional<testsupport::FileSizeLimit> full(std::in_place, 64);
      testsupport::ModalAnswer answer([&](QWidget* box) {
        full.reset();
        c.answer(box);
      });
      ASSERT_TRUE(Run([&] {
        TCommandContext context(*Form);
        actFileNewExecute(context);
      }));
      EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(Form->Document().FileName(), c.stays ? FileName : QString());
    EXPECT_EQ(Form->Document().Modified(), c.stays);
    if (c.stays) testsupport::RunNamedCommand(*Form, "actFileSave");
    ExpectTheEditsStored();
  }
}

// Opening another collection while the open one's file still cannot take its edits (No to the
// save question) opens it all the same, and says what was not written.
TEST_F(CollectionFileTest, AnotherCollectionOpensWhileTheOldFileStillCannotBeWritten) {
  ASSERT_NO_FATAL_FAILURE(EditWhileTheDiskIsFull());
  const QString other = Path("other.Pictavo");
  WriteBytes(other, "[Sections]\r\nCount=0\r\n\r\n");
  QString warning;
  {
    // Room for the small collection's first write only.
    testsupport::FileSizeLimit full(400);
    testsupport::AnswerChain answers({testsupport::No(), testsupport::Warning(&warning)});
    Form->LoadCollection(other);
    EXPECT_EQ(answers.answered(), 2);
  }
  EXPECT_EQ(Form->Document().FileName(), other);
  EXPECT_TRUE(warning.contains(FileName)) << warning.toStdString();
  EXPECT_EQ(ReadBytes(FileName), Unwritten);
}

// Saving elsewhere while the open file still cannot be written keeps the edits it could not
// take: the copy is made from what is held, not from the file on disk.
TEST_F(CollectionFileTest, SaveAsElsewhereKeepsTheEditsTheOpenFileCouldNotTake) {
  Open();
  // A name that fits its folder while the temporary file a write makes beside it does not: the
  // file reads, and no write of it can succeed.
  const QString stuck = Folder + QString(241, QLatin1Char('x')) + ".Pictavo";
  ASSERT_EQ(QFileInfo(stuck).fileName().size(), 249);
  WriteBytes(stuck, ReadBytes(FileName));
  {
    WarningWatch backup;  // its backup cannot be written either, and says so
    Form->LoadCollection(stuck);
  }
  ASSERT_EQ(Form->Document().FileName(), stuck);
  const QByteArray before = ReadBytes(stuck);
  EXPECT_THROW(Run([&] { Form->FCollectionFile->File().WriteString("Home_" + kCatGuid, "Keywords", "sofa"); }),
               EInOutError);
  ASSERT_EQ(ReadBytes(stuck), before);

  const QString target = Folder + "saved.Pictavo";
  testsupport::AnswerChain answers({testsupport::No(), testsupport::Choose(target)});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_EQ(Form->Document().FileName(), target);
  EXPECT_FALSE(Form->Document().Modified());
  TBigIniFile saved(target);
  EXPECT_EQ(saved.ReadString("Home_" + kCatGuid, "Keywords", "<none>"), "sofa");
  EXPECT_EQ(saved.ReadString("Home_" + kCatGuid, "GUID", "<none>"), kCatGuid);
  EXPECT_EQ(ReadBytes(stuck), before);
}

TEST_F(CollectionFileTest, TheParseIsKeptOnlyWhileItsFileIsOpen) {
  Open();
  ASSERT_NE(Form->Document().HeldFileIfAny(), nullptr);
  EXPECT_TRUE(Form->Document().HeldFileIfAny()->Holds());
  ASSERT_TRUE(Run([&] {
    TCommandContext context(*Form);
    actFileNewExecute(context);
  }));
  EXPECT_FALSE(Form->Document().HeldFileIfAny()->Holds());
}

TEST_F(CollectionFileTest, HeldChangesAreMadeAgainOnAFileReplacedMeanwhile) {
  Open();
  ASSERT_TRUE(Run([&] {
    EditDune("Ours");
    Form->FCollectionFile->File().EraseSection("Trips_" + kGoneGuid);
    // A section made by the command, with a key written, then written again, then deleted.
    TCollectionIni& ini = Form->FCollectionFile->File();
    ini.WriteString("Trips_New", "Caption", "First");
    ini.WriteString("Trips_New", "Caption", "Made here");
    ini.WriteString("Trips_New", "Comment", "Gone again");
    ini.DeleteKey("Trips_New", "Comment");
    // Another writer changes the same entry and adds a section after the holder parsed.
    WriteOutside("Trips_" + kDuneGuid, "Comment", "Theirs");
    WriteOutside("Browser", "Interval", "7");
  }));
  EXPECT_EQ(Stored("Trips_New", "Caption"), "Made here");
  EXPECT_EQ(Stored("Trips_New", "Comment"), "<none>");
  // Theirs stays, ours is made on top of it; nothing older is written over it.
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Ours");
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Comment"), "Theirs");
  EXPECT_EQ(Stored("Browser", "Interval"), "7");
  EXPECT_EQ(Stored("Trips_" + kGoneGuid, "GUID"), "<none>");
  // A key the command wrote with the value it already had does not undo another writer's change.
  ASSERT_TRUE(Run([&] {
    EditDune("Ours");  // unchanged
    WriteOutside("Trips_" + kDuneGuid, "Caption", "Theirs later");
    Form->FCollectionFile->File().WriteString("Home_" + kCatGuid, "Comment", "Ours again");
  }));
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Theirs later");
  EXPECT_EQ(Stored("Home_" + kCatGuid, "Comment"), "Ours again");
}

TEST_F(CollectionFileTest, ASaveReplacesTheFileOnceAfterTheBlackBoxCopy) {
  Open();
  // Everything a save writes is pending: a quick-editor edit, a changed row, new properties.
  Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
  Form->lvContentsClick();
  Form->QuickEditorPane().Editor().txtCaption->setText("Saved caption");
  Form->lvContents->Items()[Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid)].SubItems[6] = "Saved text";
  SetUpProperties(*Form, [&](rProperties& p) { p.Title = "Saved title"; });
  const QByteArray before = ReadBytes(FileName);
  const QString blackBox = QDir(Form->FOptions.BlackBoxFolder).filePath("trip.Pictavo");
  TReplaceCounter replaces(Folder, "trip.Pictavo");

  Form->SaveCollection(FileName);

  EXPECT_EQ(replaces.Count(), 1);
  EXPECT_EQ(ReadBytes(blackBox), before);
  const QByteArray saved = ReadBytes(FileName);
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Saved caption");
  EXPECT_EQ(Stored("Trips_" + kGoneGuid, "Description"), "Saved text");
  EXPECT_EQ(Stored("Properties", "Title"), "Saved title");
  // The backup holds the saved file, not the one before.
  QTemporaryDir unpacked;
  UnzipToFolder(QDir(Form->FOptions.BackupDir).filePath("trip.Pictavo.zip"), unpacked.path());
  EXPECT_EQ(ReadBytes(unpacked.path() + "/trip.Pictavo"), saved);
}

TEST_F(CollectionFileTest, ASaveWithoutItsBlackBoxCopySaysSoAndStillSaves) {
  Open();
  // A file where the folder should be: the copy cannot be made, as on a full settings disk.
  Form->FOptions.BlackBoxFolder = Folder + "not-a-folder";
  WriteBytes(Form->FOptions.BlackBoxFolder, "file");
  SetUpProperties(*Form, [&](rProperties& p) { p.Title = "Saved title"; });
  WarningWatch warnings;

  Form->SaveCollection(FileName);

  EXPECT_EQ(Stored("Properties", "Title"), "Saved title");
  EXPECT_FALSE(Form->Document().Modified());
  ASSERT_EQ(warnings.Messages().size(), 1);
  EXPECT_TRUE(warnings.Messages().first().contains(Form->FOptions.BlackBoxFolder + "/trip.Pictavo"))
      << warnings.Messages().first().toStdString();
  EXPECT_TRUE(warnings.Messages().first().endsWith(testsupport::SystemReason(ENOTDIR)))
      << warnings.Messages().first().toStdString();
}

TEST_F(CollectionFileTest, ABackupRemovesWhatAKilledBackupLeftBehind) {
  Open();
  const QString backups = AppendBackslash(Form->FOptions.BackupDir);
  ASSERT_TRUE(QDir().mkpath(backups + "trip.Pictavo.zip.dir123"));
  const QStringList kept = {"trip.Pictavo.zip.notes", "other.Pictavo.zip.a1B2c3", "trip.Pictavo.zip.a1B2c3d",
                            "trip.Pictavo.zip"};
  for (const QString& name : kept) WriteBytes(backups + name, "keep");
  WriteBytes(backups + "trip.Pictavo.zip.a1B2c3", "left by a killed backup");
  WriteBytes(backups + "trip.Pictavo.zip.ZZ9zz9", "and another");

  Form->Document().NoteEntryChanged();
  Form->SaveCollection(FileName);

  EXPECT_FALSE(QFileInfo::exists(backups + "trip.Pictavo.zip.a1B2c3"));
  EXPECT_FALSE(QFileInfo::exists(backups + "trip.Pictavo.zip.ZZ9zz9"));
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(backups + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo(backups + "trip.Pictavo.zip.dir123").isDir());
  EXPECT_NE(ReadBytes(backups + "trip.Pictavo.zip"), "keep");  // the backup itself was written
}
