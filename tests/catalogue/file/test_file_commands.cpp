#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "catalogue/window_fixture.h"
#include "collection/bookmarks.h"
#include "dialogs/dlgfileproperties.h"
#include "shared/bigini.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class FileCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
  }
  // Alpha holds one entry on disk; Beta is shown, so Alpha lives only in the file.
  void EntryInAlpha() {
    ClickSection("Alpha");
    Form->RunAddLoop({Picture("a.png", 1)}, QStringLiteral(") Item ["), false);
    ClickSection("Beta");
  }
};

TEST_F(FileCommands, OpenLoadsTheChosenCollection) {
  const QString other = Path("other.Pictavo");
  WriteBytes(other, "[Sections]\r\nCount=1\r\n1=Gamma\r\n");
  AnswerChain answers({Choose({other})});
  testsupport::RunNamedCommand(*Form, "actFileOpen");
  EXPECT_EQ(Form->Document().FileName(), other);
  EXPECT_NE(Form->FindSectionNode("Gamma"), nullptr);
  EXPECT_EQ(Form->FindSectionNode("Alpha"), nullptr);
}

TEST_F(FileCommands, OpenCancelledKeepsTheCollection) {
  AnswerChain answers({Cancel()});
  testsupport::RunNamedCommand(*Form, "actFileOpen");
  EXPECT_EQ(answers.answered(), 1);
  EXPECT_EQ(Form->Document().FileName(), FileName);
}

TEST_F(FileCommands, SaveAsCarriesSectionsThatAreNotShown) {
  EntryInAlpha();
  const QString target = Path("copy.Pictavo");
  AnswerChain answers({Choose({target})});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  EXPECT_EQ(Form->Document().FileName(), target);
  TBigIniFile ini(target);
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
  EXPECT_EQ(ini.ReadString("Sections", "Count", ""), QString("2"));
}

// Save As into another folder: the sections not shown since the load keep entries whose
// "Path" is relative to the old folder (or empty, for the folder itself). Every entry of every
// section is still found from the new file, whichever way folders are stored.
TEST_F(WindowTest, SaveAsIntoAnotherFolderKeepsEveryEntryFound) {
  for (const bool relative : {true, false}) {
    SCOPED_TRACE(relative ? "SaveRelative on" : "SaveRelative off");
    NewWindow();
    Form->FOptions.SaveRelative = relative;
    WriteCollection();
    Form->LoadCollection(FileName);
    ClickSection("Home");  // Trips, with the relative entries, only in the file
    QStringList before;
    for (int i = 0; i < Form->lvAll->Items().Count(); ++i)
      before << Form->lvAll->Items()[i].SubItems.value(0) + Form->lvAll->Items()[i].FileName();
    const QString target = Path(QString("moved%1/trip").arg(relative) + TheVariant().CollectionExt);
    QDir().mkpath(QFileInfo(target).path());
    AnswerChain answers({Choose({target})});
    testsupport::RunNamedCommand(*Form, "actFileSaveAs");
    ASSERT_EQ(Form->Document().FileName(), target);

    NewWindow();
    Form->LoadCollection(target);
    QStringList after;
    for (int i = 0; i < Form->lvAll->Items().Count(); ++i)
      after << Form->lvAll->Items()[i].SubItems.value(0) + Form->lvAll->Items()[i].FileName();
    EXPECT_EQ(after, before);
    ClickSection("Trips");
    for (const QString& guid : {kDuneGuid, QString()}) {
      // dune (in "pics/") and beach (in the old folder itself) are there, not missing.
      const TListItem& row = guid.isEmpty() ? RowNamed(Form->lvContents, "beach.jpg") : Row(Form->lvContents, guid);
      EXPECT_NE(row.StateIndex, 4) << row.FileName().toStdString();
    }
    // The old file is left as it was saved last.
    EXPECT_TRUE(ReadBytes(FileName).contains("Path=pics/"));
  }
}

// The bookmarks name their pictures relative to the collection's folder as well: after Save As
// into another folder each still names the picture it named, an absolute one unchanged.
TEST_F(FileCommands, SaveAsIntoAnotherFolderKeepsTheBookmarksPointing) {
  const QString dune = Folder + "pics/dune.jpg";
  const QString cat = Dir + "elsewhere/cat.jpg";
  const QString absolute = Dir + "abs/a.jpg";
  for (const QString& item : {QString("pics/dune.jpg"), QString("../elsewhere/cat.jpg"), absolute})
    ASSERT_TRUE(AddBookmarkToFile(FileName, item, TBookmarkOrder::Sorted));
  const QString target = Path("deeper/still/copy" + TheVariant().CollectionExt);
  QDir().mkpath(QFileInfo(target).path());
  AnswerChain answers({Choose({target})});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  ASSERT_EQ(Form->Document().FileName(), target);

  TBigIniFile ini(target);
  const QStringList items = ReadBookmarks(ini);
  EXPECT_EQ(items, QStringList({"../../elsewhere/cat.jpg", absolute, "../../coll/pics/dune.jpg"}));
  EXPECT_EQ(ReadBookmarkPaths(ini, QFileInfo(target).path()), QStringList({cat, absolute, dune}));
  // The old file keeps the items as they were.
  TBigIniFile old(FileName);
  EXPECT_EQ(ReadBookmarks(old), QStringList({"../elsewhere/cat.jpg", absolute, "pics/dune.jpg"}));
}

TEST_F(FileCommands, SaveAsOntoTheOpenFileKeepsItsContent) {
  EntryInAlpha();
  testsupport::RunNamedCommand(*Form, "actFileSave");
  const QByteArray before = ReadBytes(FileName);
  ASSERT_TRUE(before.contains("Alpha_{"));
  AnswerChain answers({Choose({FileName}), [](QWidget* w) {
                         // Qt's own question whether to replace the existing file.
                         testsupport::clickButton(w, QStringLiteral("Yes"));
                       }});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  EXPECT_EQ(Form->Document().FileName(), FileName);
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
  EXPECT_TRUE(ReadBytes(FileName).contains("Alpha_{"));
}

TEST_F(FileCommands, SaveAsStopsWhenTheCopyFails) {
  // The open file has been replaced by a folder behind the program's back: it cannot be read,
  // so nothing may be saved under the new name as if it had been copied.
  const QString replaced = Path("replaced.Pictavo");
  QDir().mkpath(replaced);
  Form->Document().SetFileName(replaced);
  const QString target = Path("copy.Pictavo");
  QString text;
  AnswerChain answers({Choose({target}), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_TRUE(text.startsWith("Could not copy")) << text.toStdString();
  EXPECT_EQ(Form->Document().FileName(), replaced);
  EXPECT_FALSE(QFileInfo::exists(target));
}

// Moved away by another program while open: the sections not shown lived only in that file, so
// nothing is saved under the new name as if it had been copied.
TEST_F(FileCommands, SaveAsStopsWhenTheOpenFileIsGone) {
  EntryInAlpha();
  testsupport::RunNamedCommand(*Form, "actFileSave");
  ASSERT_TRUE(QFile::rename(FileName, Path("moved.Pictavo")));
  const QString target = Path("copy.Pictavo");
  QString text;
  AnswerChain answers({Choose({target}), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actFileSaveAs");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_EQ(text, "Could not copy \"" + FileName + "\" to \"" + target + "\": it is no longer there.");
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(FileCommands, NewSavedAtOnceWritesTheHeader) {
  const QString target = Path("fresh.Pictavo");
  // The properties dialog follows the new collection, its file already written.
  bool properties = false;
  AnswerChain answers({Choose({target}), [&](QWidget* w) {
                         properties = qobject_cast<TfrmDLGNewFileProperties*>(w) != nullptr &&
                                      ReadBytes(target).contains("UniqueCollectionID");
                         qobject_cast<QDialog*>(w)->reject();
                       }});
  testsupport::RunNamedCommand(*Form, "actFileExternalNew");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_TRUE(properties);
  EXPECT_EQ(Form->Document().FileName(), target);
  TBigIniFile ini(target);
  for (const char* key : {"CreatedDate", "CreatedBy", "CreatedOn"})
    EXPECT_TRUE(ini.ReadString("Header", key, "?") != "?") << key;
  EXPECT_EQ(ini.ReadString("Header", "UniqueCollectionID", "").size(), 38);
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
}

TEST_F(FileCommands, NewCancelledAtItsFileNameKeepsTheOpenCollection) {
  ClickSection("Alpha");
  Form->Document().NoteEntryChanged();
  // No to saving first, then Cancel on the name: the open collection stays, changes and all.
  AnswerChain answers({No(), Cancel()});
  testsupport::RunNamedCommand(*Form, "actFileExternalNew");
  EXPECT_EQ(answers.answered(), 2);
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_TRUE(Form->Document().Modified());
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 2);
  EXPECT_EQ(Form->FCurrentSection, Node("Alpha"));
}

TEST_F(FileCommands, SaveWritesTheShownSection) {
  ClickSection("Alpha");
  Form->RunAddLoop({Picture("a.png", 1)}, QStringLiteral(") Item ["), false);
  testsupport::RunNamedCommand(*Form, "actFileSave");
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
}

}  // namespace
