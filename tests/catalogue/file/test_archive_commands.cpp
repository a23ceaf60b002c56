/*
 * Runs the commands that pack a collection into an archive or a plain zip and the one that
 * extracts an archive, answering their dialogs in the order they come. The tests then compare the
 * zip's member names, the rewritten paths in the packed copy of the collection and the bytes those
 * paths lead to. The fixture's section names contain slashes and dots, so the tests also show how
 * section names become folder names inside the zip.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "catalogue/window_fixture.h"
#include "collection/archiveformat.h"
#include "shared/bigini.h"
#include "shared/ziputils.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// Answers the plain message box and keeps its text.
Answer Plain(QString* text) {
  // `text` is kept as a pointer and written when the box comes, so the caller's string has to
  // outlive the answer.
  return [text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QString warning;
    // When another kind of box comes, its text is fetched first, so the failure message can quote
    // it.
    if (!box) Warning(&warning)(w);
    // The fatal check leaves the lambda, which keeps the lines below from using a null box.
    ASSERT_NE(box, nullptr) << "expected the plain message box, got " << warning.toStdString();
    *text = box->text();
    box->accept();
  };
}

// A collection whose section names would step out of any folder, with two files of one name
// from different folders in one section and one missing file.
class ArchiveCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The two files share a name but not their bytes, so reading a stored copy tells which folder
    // it came from.
    WriteBytes(Dir + "one/x.jpg", "one");
    WriteBytes(Dir + "two/x.jpg", "two");
    OpenCollection(Crlf({
        "[Header]", "CreatedBy=tester", "CreatedOn=box", "UniqueCollectionID={C0000000-0000-0000-0000-000000000000}", "",
        "[Settings]", "LastSection=0", "", "[Browser]", "Index=1", "",
        "[Sections]", "Count=2", "1=../evil", "2=a/b", "",
        "[../evil]", "Count=1", "1={E1}", "",
        "[../evil_{E1}]", "Filename=x.jpg", "Path=" + Dir + "one/", "GUID={E1}", "",
        "[a/b]", "Count=3", "1={E2}", "2={E3}", "3={E4}", "",
        "[a/b_{E2}]", "Filename=x.jpg", "Path=" + Dir + "two/", "GUID={E2}", "",
        "[a/b_{E3}]", "Filename=x.jpg", "Path=" + Dir + "one/", "GUID={E3}", "",
        "[a/b_{E4}]", "Filename=lost.jpg", "Path=" + Dir + "gone/", "GUID={E4}", "",
    }));
  }
  // Runs Create Archive into `target`, answering the question with `withFiles`.
  void CreateArchive(const QString& target, bool withFiles) {
    QString done;
    // Three dialogs in this order: the target file, whether to include the files, and the closing
    // message. A missing one shows in the count below.
    AnswerChain answers({Choose({target}), withFiles ? Yes() : No(), Plain(&done)});
    testsupport::RunNamedCommand(*Form, "actFileExportArchive");
    ASSERT_EQ(answers.answered(), 3);
    EXPECT_EQ(done, target + "\n\rFile Created!");
  }
  // The packed copy of the collection takes the archive's base name, so this fits only archives
  // that a test names "arch".
  QString CopyName() const { return "arch" + TheVariant().CollectionExt; }
};

TEST_F(ArchiveCommands, ArchiveWithFilesExtractsToACollectionThatFindsItsFiles) {
  const QString archive = Dir + "arch" + TheVariant().ArchiveExt;
  CreateArchive(archive, true);
  // Slashes in a section name become underscores, so "../evil" is the single folder ".._evil" and
  // cannot climb out. The second x.jpg of section a/b gets a numbered name, and lost.jpg has no
  // member because there is nothing to read.
  EXPECT_EQ(ZipMemberNames(archive),
            QStringList({".._evil/x.jpg", "a_b/x.jpg", "a_b/x (2).jpg", CopyName()}));

  // Extracted as the command line hands it over: the dialog comes filled in.
  Form->FCommandLineArchive = archive;
  QString done;
  AnswerChain answers({[](QWidget* w) { testsupport::clickButton(w, "btnOK"); }, Plain(&done)});
  testsupport::RunNamedCommand(*Form, "actFileExtract");
  // The archive handed over is used up by the command, so a later extraction does not start with
  // it.
  EXPECT_TRUE(Form->FCommandLineArchive.isEmpty());
  const QString out = Dir + "arch/";
  EXPECT_EQ(done, archive + "\n\rExtracted to : " + out);
  // This is where "../evil" would lead from the output folder if the section name were used as it
  // stands.
  EXPECT_FALSE(QFileInfo::exists(Dir + "evil"));

  const QString copy = out + CopyName();
  TBigIniFile ini(copy);
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_FALSE(sections.contains("Settings"));
  EXPECT_FALSE(sections.contains("Browser"));
  // The "?" default would show if the key were gone: CreatedBy has to be present and blank. The
  // collection's ID, checked next, is carried over unchanged.
  EXPECT_EQ(ini.ReadString("Header", "CreatedBy", "?"), "");
  EXPECT_EQ(ini.ReadString("Header", "UniqueCollectionID", ""), "{C0000000-0000-0000-0000-000000000000}");
  const auto file = [&](const QString& entry) {
    // The stored paths are relative to the copy, so they are resolved against the output folder.
    return EntryFileLocation(ini.ReadString(entry, "Path", ""), ini.ReadString(entry, "Filename", ""), out);
  };
  EXPECT_EQ(ReadBytes(file("../evil_{E1}")), "one");
  EXPECT_EQ(ReadBytes(file("a/b_{E2}")), "two");
  // E3 has to lead to the renamed "x (2).jpg". With its old file name it would read "two", the
  // bytes of E2.
  EXPECT_EQ(ReadBytes(file("a/b_{E3}")), "one");
  // The missing file keeps its own place.
  EXPECT_EQ(ini.ReadString("a/b_{E4}", "Path", ""), Dir + "gone/");

  // And the collection opens there with every stored file found.
  NewWindow();
  Form->LoadCollection(copy);
  ASSERT_EQ(Form->Document().FileName(), copy);
  ClickSection("a/b");
  int found = 0;
  for (int i = 0; i < Form->lvContents->Items().Count(); ++i)
    found += IsExistingFile(EntryFilePath(Form->lvContents->Items()[i])) ? 1 : 0;
  // Section a/b has three rows, and lost.jpg was missing before the export already.
  EXPECT_EQ(found, 2);
}

TEST_F(ArchiveCommands, ArchiveWithoutFilesHoldsOnlyTheCopyPointingIntoSectionFolders) {
  const QString archive = Dir + "arch" + TheVariant().ArchiveExt;
  CreateArchive(archive, false);
  EXPECT_EQ(ZipMemberNames(archive), QStringList({CopyName()}));
  UnzipToFolder(archive, Dir + "plain");
  TBigIniFile ini(Dir + "plain/" + CopyName());
  for (const char* entry : {"a/b_{E2}", "a/b_{E3}", "a/b_{E4}"})
    EXPECT_EQ(ini.ReadString(entry, "Path", ""), "a_b/") << entry;
  EXPECT_EQ(ini.ReadString("a/b_{E3}", "Filename", ""), "x.jpg");
  EXPECT_EQ(ini.ReadString("a/b_{E4}", "Filename", ""), "lost.jpg");
  EXPECT_EQ(ini.ReadString("../evil_{E1}", "Path", ""), ".._evil/");
}

TEST_F(ArchiveCommands, ZipExportHoldsTheFilesOnlyAndNeedsAnOpenCollection) {
  const QString zip = Dir + "files.zip";
  QString done;
  AnswerChain answers({Choose({zip}), Plain(&done)});
  testsupport::RunNamedCommand(*Form, "actFileExportToZIP");
  EXPECT_EQ(done, zip + "\n\rFile Created!");
  EXPECT_EQ(ZipMemberNames(zip), QStringList({".._evil/x.jpg", "a_b/x.jpg", "a_b/x (2).jpg"}));

  // New leaves the window without a file name, so both exports stop at a warning before asking for
  // a target.
  testsupport::RunNamedCommand(*Form, "actFileNew");
  WarningWatch warnings;
  testsupport::RunNamedCommand(*Form, "actFileExportToZIP");
  testsupport::RunNamedCommand(*Form, "actFileExportArchive");
  // Two equal texts, one from each export.
  EXPECT_EQ(warnings.Messages(), QStringList(2, "Must be working with an active filename!"));
}

TEST_F(ArchiveCommands, ExtractAsksBeforeReplacingACollectionAndNeedsAnArchive) {
  const QString archive = Dir + "arch" + TheVariant().ArchiveExt;
  CreateArchive(archive, false);
  const QString out = Dir + "target/deeper/";
  // A content that is no collection, so the checks below can tell the old file from an extracted
  // one.
  WriteBytes(out + CopyName(), "mine");
  const auto fill = [&](const QString& input) {
    // Captured by value: the lambda runs when the dialog opens, after fill() has returned and its
    // parameter is gone.
    return [input, out](QWidget* w) {
      testsupport::setField(w, "feInput", input);
      testsupport::setField(w, "deOutput", out);
      testsupport::clickButton(w, "btnOK");
    };
  };
  {
    AnswerChain answers({fill(archive), No()});
    testsupport::RunNamedCommand(*Form, "actFileExtract");
    // The dialog and the question only. After No there is no closing message, and the file keeps
    // its bytes.
    EXPECT_EQ(answers.answered(), 2);
    EXPECT_EQ(ReadBytes(out + CopyName()), "mine");
  }
  {
    QString done;
    AnswerChain answers({fill(archive), Yes(), Plain(&done)});
    testsupport::RunNamedCommand(*Form, "actFileExtract");
    EXPECT_EQ(answers.answered(), 3);
    EXPECT_TRUE(ReadBytes(out + CopyName()).contains("[Sections]"));
  }
  // After each warning the dialog comes back holding what was typed.
  {
    QStringList texts, shown;
    const auto warned = [&texts](QWidget* w) {
      QString text;
      Warning(&text)(w);
      texts << text;
    };
    const auto again = [&shown](const QString& input, const QString& output, const char* button) {
      return [&shown, input, output, button](QWidget* w) {
        // The field is read before it is overwritten, since it is the text the dialog came back
        // with that is being checked.
        shown << qobject_cast<QLineEdit*>(testsupport::child(w, "feInput"))->text();
        testsupport::setField(w, "feInput", input);
        testsupport::setField(w, "deOutput", output);
        testsupport::clickButton(w, button);
      };
    };
    // First a missing archive, then a good archive with an empty output folder, then Cancel. Each
    // fault brings a warning and the dialog again, which makes five dialogs in all.
    AnswerChain answers({fill(Dir + "none.pvArchive"), warned, again(archive, QString(), "btnOK"), warned,
                         again(archive, out, "btnCancel")});
    testsupport::RunNamedCommand(*Form, "actFileExtract");
    EXPECT_EQ(answers.answered(), 5);
    EXPECT_EQ(texts, (QStringList{"Must include an archive file to extract!", "That directory doesn't exist!"}));
    EXPECT_EQ(shown, (QStringList{Dir + "none.pvArchive", archive}));
  }
}

// A section named like a drive, and one whose name is longer than a member name may be: both
// exports write them, and what the archive holds unpacks to a collection that finds its files.
TEST_F(ArchiveCommands, DriveLikeAndOverlongSectionNamesAreArchivedAndExtract) {
  // The zip format stores a member name's length in 16 bits, so 65535 bytes is the most it can
  // hold.
  const QString overlong(70000, 'L');
  OpenCollection(Crlf({
      "[Header]", "UniqueCollectionID={C0000000-0000-0000-0000-000000000001}", "",
      "[Sections]", "Count=2", "1=C: Drive", "2=" + overlong, "",
      "[C: Drive]", "Count=1", "1={E1}", "",
      "[C: Drive_{E1}]", "Filename=x.jpg", "Path=" + Dir + "one/", "GUID={E1}", "",
      "[" + overlong + "]", "Count=1", "1={E2}", "",
      "[" + overlong + "_{E2}]", "Filename=x.jpg", "Path=" + Dir + "two/", "GUID={E2}", "",
  }));
  // The drive-like name is kept as a folder name, while the long one is cut to 255 characters.
  const QStringList files = {"C: Drive/x.jpg", QString(255, 'L') + "/x.jpg"};
  const QString zip = Dir + "files.zip";
  QString done;
  AnswerChain answers({Choose({zip}), Plain(&done)});
  testsupport::RunNamedCommand(*Form, "actFileExportToZIP");
  EXPECT_EQ(done, zip + "\n\rFile Created!");
  EXPECT_EQ(ZipMemberNames(zip), files);

  const QString archive = Dir + "arch" + TheVariant().ArchiveExt;
  CreateArchive(archive, true);
  EXPECT_EQ(ZipMemberNames(archive), files + QStringList{CopyName()});
  const QString out = Dir + "out/";
  UnzipToFolder(archive, out);
  TBigIniFile ini(out + CopyName());
  const auto file = [&](const QString& entry) {
    return EntryFileLocation(ini.ReadString(entry, "Path", ""), ini.ReadString(entry, "Filename", ""), out);
  };
  EXPECT_EQ(ReadBytes(file("C: Drive_{E1}")), "one");
  // Only the folder name is shortened. The entry in the copy is still found under the full section
  // name, and its path leads to the shortened folder.
  EXPECT_EQ(ReadBytes(file(overlong + "_{E2}")), "two");
}

TEST_F(ArchiveCommands, CreateHtmlFileNeverComesOn) {
  // The timer's handler sets which commands are enabled. Calling it directly spares the test from
  // waiting for the timer.
  Form->tmrUpdateTimer();
  // With the archive export enabled, the disabled HTML command cannot be put down to a missing
  // collection or to an update that did not run.
  EXPECT_TRUE(Form->action("actFileExportArchive")->isEnabled());
  EXPECT_FALSE(Form->action("actFileExportHTML")->isEnabled());
}

}  // namespace
