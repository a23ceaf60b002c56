/*
 * Drives the commands that turn folders, folder trees and list files into sections, and the
 * command that rescans a section. Most tests lay out pictures below Dir + "root/", queue answers
 * for the boxes a command will show, run it by its action name, then compare the section tree, the
 * rows in the views, the status text and the ini file. The answers must stand in the order in
 * which the boxes appear, and they must be queued before the command starts, because it waits in
 * each box. FolderScans holds the shared set-up, and Rescan builds on it with a section whose file
 * entries and pictures on disk have drifted apart.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTreeWidget>

#include <cstdio>
#include <vector>

#include "catalogue/entry_session.h"
#include "support/commands.h"
#include "catalogue/section/section_answers.h"
#include "catalogue/commandcontext.h"
#include "catalogue/section/folder_scans.h"
#include "catalogue/section/section_rows.h"
#include "catalogue/section/tidy.h"
#include "catalogue/stopping_form.h"
#include "shared/bigini.h"
#include "catalogue/document_setup.h"

namespace {

using namespace windowtest;

// The folder step of the scans, given the window's services as a command is.
bool AddDirectoryAsSection(TfrmMain& form, const QString& folder) {
  TCommandContext context(form);
  return ::AddDirectoryAsSection(context, folder);
}

// TidyName takes rules written as find, bar, replacement. "Banana" meets "a|aa|||" and becomes
// "Baanaanaa": each of its three letters a is doubled once. Rules with no bar or with an empty
// find text change nothing. The backslash goes even from a name tidied with the rules switched
// off, as "back\slash" shows.
TEST(TidyName, RulesAppliedInOrderIgnoringCase) {
  const QStringList rules = {"Vacation|Trip|||", "NoReplacement", "|Empty find|||", "a|aa|||",
                             "Summer|"};
  const struct {
    const char* name;
    bool enabled;
    const char* tidied;
  } cases[] = {
      {"Summer VACATION", true, "Summer Trip"},
      {"Summer VACATION", false, "Summer VACATION"},
      {"Banana", true, "Baanaanaa"},     // a replacement holding its find text is not searched again
      {"back\\slash", false, "backslash"},
      {"Summer", true, "Summer"},         // "Summer|" has no replacement part: passed over
  };
  for (const auto& c : cases)
    EXPECT_EQ(TidyName(c.name, rules, c.enabled), QString(c.tidied)) << c.name;
  // A rule that blanks the whole name leaves the folder name.
  EXPECT_EQ(TidyName("Trip", {"trip| |||"}, true), QString("Trip"));
}

// Fixture for a collection whose tree starts as Alpha and Beta, both without entries, so the row
// counts in the tests come from the scans alone.
class FolderScans : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
    // With tidying off a folder's name becomes the section's name unchanged, which lets the tests
    // predict the tree. The test about tidying turns it on again for itself.
    Form->FOptions.EnableSectionTidy = false;
    // The filter rebuild writes its own status over the commands' final texts.
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  }
  // Makes the folder with its missing parents and fills it with p0.png, p1.png and so on, each
  // drawn from its own number. With 0 pictures the folder stays empty, the case the imports count
  // as failed. The path comes back with a closing slash, the form in which AssociatedDir is later
  // expected.
  QString MakeFolder(const QString& name, int pictures) {
    const QString folder = Dir + "root/" + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < pictures; ++i) Picture(QString("p%1.png").arg(i), i + 1, folder);
    return folder + "/";
  }
  // Names of the top level nodes in tree order, so a comparison checks the order of the sections
  // as well as their names.
  QStringList Tree() const {
    QStringList names;
    for (int i = 0; i < Form->tvSections->topLevelItemCount(); ++i)
      names << Form->tvSections->topLevelItem(i)->text(0);
    return names;
  }
};

TEST_F(FolderScans, FolderBecomesATidiedSectionOrNoneWhenEmpty) {
  Form->FOptions.EnableSectionTidy = true;
  {
    // No UpdateFile is called here, so the rule has to be in the settings file by the time the
    // braces end this object, before the scan reads it.
    TBigIniFile settings(Form->FOptions.SettingsFile);
    settings.WriteNumberedList("Tidy_Replace", {"Vacation|Trip|||"});
  }
  const QString folder = MakeFolder("Summer VACATION", 2);
  EXPECT_TRUE(AddDirectoryAsSection(*Form, folder));
  // "Vacation|Trip|||" matches VACATION in spite of the letter case, so the folder "Summer
  // VACATION" gives "Summer Trip", placed after the existing sections.
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "Summer Trip"}));
  EXPECT_EQ(Form->lvContents->Items().Count(), 2);
  EXPECT_EQ(Form->FCurrentSection, Node("Summer Trip"));
  // The rows added stay shown without being read back in: they are what a load shows.
  auto shownRows = [&] {
    QStringList rows;
    const TListItems& items = Form->lvContents->Items();
    for (int i = 0; i < items.Count(); ++i) {
      // Works on a copy of the cells, since the loop below cuts off the empty ones at the end and
      // must not alter the row on show. Empty cells in the middle stay, so a value in the wrong
      // column still shows up as a difference.
      QStringList cells = items[i].SubItems.mid(0);
      while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();  // unused slots
      rows << items[i].FileName() + "|" + cells.join("|") + "|" + QString::number(items[i].ImageIndex) + "|" +
                  QString::number(items[i].StateIndex);
    }
    return rows.join("\n").toStdString();
  };
  // Taken before the click, so that the text holds the rows exactly as the scan left them, icons
  // included.
  const std::string added = shownRows();
  ClickSection("Summer Trip");
  EXPECT_EQ(shownRows(), added);

  // A folder without pictures gives false and leaves no trace: no node in the tree and no
  // properties section in the file.
  EXPECT_FALSE(AddDirectoryAsSection(*Form, MakeFolder("empty", 0)));
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "Summer Trip"}));
  TBigIniFile ini(FileName);
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_FALSE(sections.contains("empty_Properties"));
  // The section is found under its tidied name while AssociatedDir keeps the real folder path. A
  // later scan needs that path, as the folder cannot be worked out from the name.
  EXPECT_EQ(ini.ReadString("Summer Trip_Properties", "AssociatedDir", ""), folder);
  EXPECT_EQ(ini.ReadInteger("Summer Trip", "Count", 0), 2);
}

// The folder is named like an existing section, so its files join Alpha instead of making a second
// node. The first call adds p0.png; the second finds p0.png already there and adds new.png, which
// makes 2 rows and not 3.
TEST_F(FolderScans, ExistingSectionGetsOnlyNewFilesAndKeepsItsProperties) {
  const QString folder = MakeFolder("Alpha", 1);
  {
    TBigIniFile ini(FileName);
    // Written before the scans, so that a scan which rewrote the properties from nothing would
    // lose it.
    ini.WriteString("Alpha_Properties", "Summary", "kept");
  }
  ASSERT_TRUE(AddDirectoryAsSection(*Form, folder));
  Picture("new.png", 9, Dir + "root/Alpha");
  ASSERT_TRUE(AddDirectoryAsSection(*Form, folder));
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta"}));
  ClickSection("Alpha");
  EXPECT_EQ(Form->lvContents->Items().Count(), 2);
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha_Properties", "Summary", ""), QString("kept"));
}

// Three folders are tried: "one" and "two" hold pictures and become sections, "two/empty" holds
// none and counts as the one failure. That gives Added [2] Failed To Add [1], counted in folders
// and not in pictures.
TEST_F(FolderScans, TreeImportCountsEmptyFoldersAsFailedAndSaves) {
  MakeFolder("one", 2);
  MakeFolder("two", 1);
  MakeFolder("two/empty", 0);
  AnswerChain chain({Choose({Dir + "root"}), Yes(), No()});  // whole tree; no "view added"
  testsupport::RunNamedCommand(*Form, "actSectionAddRoot");
  EXPECT_EQ(chain.answered(), 3);
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "one", "two"}));
  EXPECT_EQ(Form->StatusText(), QString("Finished Tree Import: Added [2] Failed To Add [1]"));
  EXPECT_FALSE(Form->Document().Modified());
  // A fresh window knows just what the file holds, so this proves that the import saved both the
  // section list and the 2 + 1 = 3 entries.
  NewWindow();
  Form->LoadCollection(FileName);
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "one", "two"}));
  EXPECT_EQ(Form->lvAll->Items().Count(), 3);
}

TEST_F(FolderScans, TreeImportsNameTheFilesWhoseNamesCannotBeStored) {
  MakeFolder("one", 1);
  MakeFolder("one/deep", 1);
  // A name of bytes that are no UTF-8, in the folder and one level down.
  for (const char* name : {"root/one/caf\xe9.png", "root/one/deep/\xff.png"}) {
    // The C call takes the raw bytes as they are. A path held in a QString could not carry them,
    // since they do not decode as UTF-8. The files stay empty, as their names are what matters
    // here.
    FILE* out = std::fopen((QFile::encodeName(Dir) + name).constData(), "wb");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
  }
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.FileTypes = " .png "; });
  // Answering No to the whole tree keeps the first import out of "one/deep", so it meets one such
  // name. The recursive command asks no such question and meets both.
  const struct {
    const char* name;
    const char* command;
    std::vector<Answer> before;
    int unstorable;
  } runs[] = {
      {"first level", "actSectionAddRoot", {Choose({Dir + "root"}), No()}, 1},
      {"recursive", "actSectionAddRootRecurse", {Choose({Dir + "root"})}, 2},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    QString warning;
    // A copy, because run is const and two answers follow its own: the warning, then the question
    // about viewing what was added.
    std::vector<Answer> answers = run.before;
    answers.push_back(Warning(&warning));
    answers.push_back(No());  // no "view added"
    // The number of answers differs between the runs, 4 in the first and 3 in the second, so the
    // second list is sized from the first.
    AnswerChain chain(answers, std::vector<int>(answers.size(), 10000));
    testsupport::RunNamedCommand(*Form, run.command);
    // The second run must say 2. Had the count carried over from the first it would say 3.
    EXPECT_TRUE(warning.startsWith(QString::number(run.unstorable) + " file(s) not added"))
        << warning.toStdString();
    EXPECT_EQ(Form->Adding().UnstorableFound, 0) << "the count starts anew with the next command";
  }
}

// The folder box is the one box shown: after Cancel no question about viewing follows, yet the
// closing status text still appears. The recursive command's text carries no counts.
TEST_F(FolderScans, CancelledTreeImportsStillSaveAndReport) {
  for (const bool recursive : {false, true}) {
    AnswerChain chain({Cancel()});
    if (recursive)
      testsupport::RunNamedCommand(*Form, "actSectionAddRootRecurse");
    else
      testsupport::RunNamedCommand(*Form, "actSectionAddRoot");
    EXPECT_EQ(Form->StatusText(), recursive ? QString("Finished Recursive Tree Import")
                                            : QString("Finished Tree Import: Added [0] Failed To Add [0]"));
  }
}

// Files at whatever depth go to the section of their first level folder: 2 from "top/a" and 1 from
// "top/b/c" make 3 rows in "top". Both of those folders hold a p0.png made from the same number,
// and both are kept. "bare" has no pictures and gets no section.
TEST_F(FolderScans, RecursiveImportNamesSectionsByTopFolder) {
  MakeFolder("top/a", 2);
  MakeFolder("top/b/c", 1);
  MakeFolder("bare", 0);
  AnswerChain chain({Choose({Dir + "root"}), No()});
  testsupport::RunNamedCommand(*Form, "actSectionAddRootRecurse");
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "top"}));
  ClickSection("top");
  EXPECT_EQ(Form->lvContents->Items().Count(), 3);
  // The click loads the section, and that message replaces the import's own status text.
  EXPECT_EQ(Form->StatusText(), QString("top - section loaded!"));
}

TEST_F(FolderScans, ListFileBecomesASectionNamedAfterIt) {
  const QString a = Picture("a.png", 1), b = Picture("b.png", 2);
  const QString list = Dir + "Trip 2020.qvList";
  // The list holds one full path per line with Windows line ends, and the last line is ended too.
  // Two rows are expected, so that closing line break must not count as a third entry.
  WriteBytes(list, (a + "\r\n" + b + "\r\n").toUtf8());
  AnswerChain chain({Choose({list}), No()});
  testsupport::RunNamedCommand(*Form, "actSectionAddFromQVList");
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "Beta", "Trip 2020"}));
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.png", "b.png"}));
  // Unlike the tree import, this command leaves the document marked as changed.
  EXPECT_TRUE(Form->Document().Modified());

  QString text;
  // The same list gives the same section name, which is now taken. The command stops at the
  // warning, so no question about viewing is queued after it.
  AnswerChain again({Choose({list}), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actSectionAddFromQVList");
  EXPECT_EQ(text, QString("Can't have two same section names!"));
}

// In Beta new.png is added and p0.png, already an entry, is skipped. Alpha was never given a
// folder, so it makes up the third count and brings the warning.
TEST_F(FolderScans, ScanAddsNewFilesWritesTheLastSectionAndWarnsOfSectionsWithoutFolder) {
  const QString folder = MakeFolder("Beta", 1);
  ASSERT_TRUE(AddDirectoryAsSection(*Form, folder));
  Picture("new.png", 7, Dir + "root/Beta");
  QString warning;
  AnswerChain chain({No(), Warning(&warning), No()});
  testsupport::RunNamedCommand(*Form, "actSectionScan");
  EXPECT_EQ(Form->StatusText(), QString("Finished Scan Added [1] - Skipped [1] - No Assocated "
                                        "Directory For Sections [1]"));
  EXPECT_EQ(warning, QString("Some sections don't have directories associated, if you wish you "
                             "can set this in section properties."));
  // Beta was the last section: its new row is in the file, not only in the view.
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadInteger("Beta", "Count", 0), 2);
}

class Rescan : public FolderScans {
 protected:
  // Alpha from three pictures, each entry given values of its own; then p1.png is replaced by
  // another picture and p2.png removed.
  void SetUp() override {
    // Must come first, since it opens the collection in which Alpha is then filled.
    FolderScans::SetUp();
    Folder = MakeFolder("Alpha", 3);
    ASSERT_TRUE(AddDirectoryAsSection(*Form, Folder));
    ClickSection("Alpha");
    TListItems& rows = Form->lvContents->Items();
    ASSERT_EQ(rows.Count(), 3);
    for (int i = 0; i < 3; ++i) {
      rows[i].SetEntryCaption("caption of " + rows[i].FileName());
      rows[i].SetTags("SEA,SKY");
      rows[i].SetRating("8");
      rows[i].SetMD5("stale");  // so that a row read again shows
      // The GUID names an entry's own section in the file, "Alpha_" plus the GUID. It is kept here
      // so that the tests can tell an updated entry from one removed and added anew.
      Guids[rows[i].FileName()] = rows[i].GUID();
    }
    Form->SaveSectionEntries("Alpha");
    TBigIniFile ini(FileName);
    // The comment is written straight to the entry's section in the file. It is lost if a rescan
    // gives the entry another GUID or writes its section from nothing.
    for (const QString& guid : Guids) ini.WriteString("Alpha_" + guid, "Comment", "windy " + guid);
    ini.WriteString("Alpha_Properties", "Summary", "kept");
    // The ini object lives to the end of SetUp, so its changes are written out here, before the
    // tests read the file.
    ini.UpdateFile();
    Picture("p1.png", 42, Dir + "root/Alpha");  // 50 pixels wide now
    QFile::remove(Folder + "p2.png");
  }
  // Runs the command on the Alpha of a window made anew from the file.
  void Run(std::unique_ptr<TfrmMain> form) {
    // The new window already exists when this assignment lets go of the old one. Pointers or
    // references to rows of the old window must not be used after it.
    Form = std::move(form);
    Form->FormCreate();
    Form->LoadCollection(FileName);
    // The setting belongs to the window, so the change made in SetUp does not reach this one.
    Form->action("actSettingsToggleAutoFilter")->setChecked(false);
    ClickSection("Alpha");
    // 6 lets the command go on. The test that refuses the rescan passes 7.
    QuestionAnswers yes({6});
    testsupport::RunNamedCommand(*Form, "actSectionRescan");
    // A failed ASSERT leaves Run but not the test that called it, so the checks after the call
    // still run.
    ASSERT_EQ(yes.Questions().size(), 1);
    EXPECT_TRUE(yes.Questions()[0].startsWith("Rescan this section?"));
  }
  // Hashes the file as it is on disk now and gives lower case hex digits, the form the rows are
  // compared with.
  QString Md5(const QString& path) const {
    return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Md5).toHex();
  }
  // The rows of the section view, by file name.
  QMap<QString, TListItem> Rows() const {
    // Holds copies of the rows sorted by file name, so keys() can be compared with a fixed list
    // whatever the order in the view. Two rows with the same file name would fall into one.
    QMap<QString, TListItem> rows;
    for (int i = 0; i < Form->lvContents->Items().Count(); ++i)
      rows[Form->lvContents->Items()[i].FileName()] = Form->lvContents->Items()[i];
    return rows;
  }
  QString Folder;
  QMap<QString, QString> Guids;  // by file name
};

TEST_F(Rescan, KeepsWhatWasEnteredReadsTheFactsAgainAndDropsEntriesWhoseFileIsGone) {
  Run(std::make_unique<TfrmMain>(TheVariant()));
  const QMap<QString, TListItem> rows = Rows();
  // p2.png was deleted from the disk, so its row is gone after the rescan.
  ASSERT_EQ(rows.keys(), (QStringList{"p0.png", "p1.png"}));
  for (const TListItem& row : rows) {
    EXPECT_EQ(row.GUID(), Guids[row.FileName()]);
    EXPECT_EQ(row.EntryCaption(), "caption of " + row.FileName());
    EXPECT_EQ(row.Tags(), "SEA,SKY");
    EXPECT_EQ(row.Rating(), "8");
    // For p0.png this replaces the "stale" mark although the picture never changed; for p1.png it
    // must be the hash of the new picture.
    EXPECT_EQ(row.MD5(), Md5(Folder + row.FileName()));
  }
  EXPECT_EQ(rows["p1.png"].Width(), "50px");
  EXPECT_EQ(Form->lvAll->Items().Count(), 2);
  EXPECT_TRUE(Form->Document().Modified());

  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadInteger("Alpha", "Count", 0), 2);
  for (const char* kept : {"p0.png", "p1.png"})
    EXPECT_EQ(ini.ReadString("Alpha_" + Guids[kept], "Comment", ""), "windy " + Guids[kept]);
  QStringList sections;
  ini.ReadSections(sections);
  // Looking for the section itself matters: a right Count of 2 would not show details left behind
  // for p2.png.
  EXPECT_FALSE(sections.contains("Alpha_" + Guids["p2.png"])) << "the gone file's entry stays behind";
  EXPECT_EQ(ini.ReadString("Alpha_Properties", "Summary", ""), QString("kept"));
}

// With property scanning off, each file gets the facts adding it would give: no size or
// picture size is read, only the MD5 the duplicate test compares.
TEST_F(Rescan, WithPropertyScanningOffTheFactsAreThoseAddingGives) {
  {
    // Written before Run, because the new window takes its options from the file when it loads the
    // collection.
    TBigIniFile ini(FileName);
    ini.WriteString("Properties_Options", "ScanProperties", "0");
    ini.UpdateFile();
  }
  Run(std::make_unique<TfrmMain>(TheVariant()));
  ASSERT_FALSE(Form->Document().Properties().Options.ScanProperties);
  const QMap<QString, TListItem> rows = Rows();
  ASSERT_EQ(rows.keys(), (QStringList{"p0.png", "p1.png"}));
  for (const TListItem& row : rows) {
    // Cells 1 to 4 hold the file size, the two picture measures and the MD5. The first three read
    // as zero because the pictures are not opened for them, but the hash is still a real one.
    EXPECT_EQ(row.SubItems.mid(1, 4), (QStringList{"0 bytes", "0px", "0px", Md5(Folder + row.FileName())}));
    EXPECT_EQ(row.EntryCaption(), "caption of " + row.FileName());
  }
}

TEST_F(Rescan, AStopLeavesTheEntriesNotReachedAsTheyWere) {
  // The 1 lets the rescan finish one row before it is stopped.
  Run(std::make_unique<StoppingForm>(TheVariant(), 1));
  // The first row is read, the stop comes before the second: the rest stay, the gone file's too.
  const TListItems& rows = Form->lvContents->Items();
  ASSERT_EQ(rows.Count(), 3);
  // The expected hash is looked up by the row's own file name, so the check does not depend on
  // which picture comes first.
  EXPECT_EQ(rows[0].MD5(), Md5(Folder + rows[0].FileName()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].EntryCaption(), "caption of " + rows[i].FileName());
    if (i > 0) {
      EXPECT_EQ(rows[i].MD5(), "stale") << "read after the stop";
    }
  }
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadInteger("Alpha", "Count", 0), 3);
}

TEST_F(Rescan, NoChangesNothing) {
  // The whole file is compared byte for byte, so a rewrite with merely another order or spacing
  // would also fail.
  const QByteArray before = ReadBytes(FileName);
  ClickSection("Alpha");
  QuestionAnswers no({7});
  testsupport::RunNamedCommand(*Form, "actSectionRescan");
  EXPECT_EQ(Form->lvContents->Items().Count(), 3);
  EXPECT_EQ(ReadBytes(FileName), before);
}

TEST_F(Rescan, TheSessionKeepsTheRescannedSectionWithEachAnswerOfTheSaveQuestion) {
  const QByteArray start = ReadBytes(FileName);
  for (const SaveAnswer answer : kEverySaveAnswer) {
    SCOPED_TRACE(SaveAnswerText(answer));
    // Each round starts from the file as SetUp left it. Without this the second round would rescan
    // an Alpha already cut to 2 entries and prove nothing about the third.
    WriteBytes(FileName, start);
    Run(std::make_unique<TfrmMain>(TheVariant()));
    // Taken after the rescan and before the close: 2 entries, as p2.png has gone. The later
    // comparisons all use it.
    const QStringList entered = EntryTexts(*Form, FileName);
    ASSERT_EQ(entered.size(), 2);
    const bool closed = CloseAnswering(*Form, answer);
    // Cancel keeps the window open with its entries unchanged, and a second close answered with No
    // then ends the round.
    EXPECT_EQ(closed, answer != SaveAnswer::Cancel);
    if (!closed) {
      EXPECT_EQ(EntryTexts(*Form, FileName), entered);
      EXPECT_TRUE(CloseAnswering(*Form, SaveAnswer::No));
    }
    NewWindow();
    Form->LoadCollection(FileName);
    // The rescanned entries come back after No as well, so the rescan has to be in the file before
    // the save question is asked.
    EXPECT_EQ(EntryTexts(*Form, FileName), entered);
  }
}

TEST_F(FolderScans, FindInAllViewByFileMatchesNameFolderAndGuid) {
  ASSERT_TRUE(AddDirectoryAsSection(*Form, MakeFolder("Alpha", 2)));
  const TListItem row = Form->lvAll->Items()[1];
  // Cell 0 is the folder and cell 12 the GUID. The lower case GUID still finds row 1, so letter
  // case does not count there. The two calls below change one part each and must give -1.
  EXPECT_EQ(FindInAllViewByFile(Form->lvAll, row.FileName(), row.SubItems[0], row.SubItems[12].toLower()), 1);
  EXPECT_EQ(FindInAllViewByFile(Form->lvAll, row.FileName(), row.SubItems[0], kCatGuid), -1);
  EXPECT_EQ(FindInAllViewByFile(Form->lvAll, "x.png", row.SubItems[0], row.SubItems[12]), -1);
}

}  // namespace
