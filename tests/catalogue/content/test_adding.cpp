/*
 * Puts picture files into a section of an opened collection, either straight through RunAddLoop or
 * through the window's commands for adding, importing and checking files, and looks at what is
 * left behind. Command tests queue their dialog answers in an AnswerChain first, because the
 * command opens its dialogs while it runs. Results are then read from the list views, from the
 * status and header texts, and from the INI file, opened afresh with TBigIniFile. A section
 * normally has to be clicked first, since files go into the section in use. Names and numbers of
 * the pictures matter: the number given to Picture decides the content, and so the digest.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "catalogue/content/add_file.h"
#include "catalogue/content/add_loop.h"
#include "shared/bigini.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"
#include "widgets/headercontrol.h"
#include "catalogue/document_setup.h"

namespace {

using namespace windowtest;

// Each test starts with the sections Alpha and Beta, both empty and neither of them clicked, so a
// count of rows is a count of what the test itself added.
class Adding : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(kTwoSections);
  }
  // Runs the loop without any command around it: no file dialog, no offer to show new rows. Tests
  // of those use RunNamedCommand instead.
  void AddAll(const QStringList& files) { Form->RunAddLoop(files, QStringLiteral(") Item ["), false); }
  // Refers to the live row of the section view, not to a copy, so it must be fetched again after
  // anything that rebuilds the view.
  const TListItem& Row(int i) { return Form->lvContents->Items()[i]; }
};

// A file is a duplicate when a row of the section has both its digest and its folder; the file
// name plays no part. The row's folder first gets a "/" if it does not end in one and is trimmed
// afterwards. So " /a/d/" becomes "/a/d/" and matches, while "/a/f/ " ends in a blank, becomes
// "/a/f/ /" and no longer equals "/a/f/".
TEST_F(Adding, DuplicateRulesWithAndWithoutTheCommandsHashSet) {
  ClickSection("Alpha");
  TListItems& rows = Form->lvContents->Items();
  const struct { const char* folder; const char* md5; } present[] = {
      {"/a/b/", "11"}, {"/a/c", "22"}, {" /a/d/", "33"}, {"/a/f/ ", "44"},
  };
  // The rows are planted by hand with just the columns the rule reads: 0 is the folder and 4 the
  // digest.
  for (const auto& p : present) {
    TListItem& row = rows.Add();
    row.SubItems = QStringList{p.folder, "", "", "", p.md5};
  }
  const struct { const char* file; const char* md5; bool duplicate; } cases[] = {
      {"/a/b/x.jpg", "11", true},    // same digest, same folder: a renamed copy is a duplicate
      {"/a/b/x.jpg", "22", false},
      {"/a/c/y.jpg", "22", true},    // the row's folder gets its "/"
      {"/a/B/x.jpg", "11", false},   // folders compare exactly
      {"/a/e/x.jpg", "11", false},   // same content elsewhere is another entry
      {"/a/d/z.jpg", "33", true},    // the row's folder is trimmed
      {"/a/f/z.jpg", "44", false},   // ... after its "/" is appended
  };
  // The same cases run without and with a TAddSession alive, so the quick lookup and the walk over
  // the rows cannot drift apart. The session must outlive the inner loop, which is why its pointer
  // is declared outside the if.
  for (bool withSession : {false, true}) {
    std::unique_ptr<TAddSession> session;
    if (withSession) session = std::make_unique<TAddSession>(*Form);
    for (const auto& c : cases)
      EXPECT_EQ(IsDigestInSection(*Form, c.file, c.md5), c.duplicate)
          << c.file << " " << c.md5 << (withSession ? " (hash set)" : " (rows)");
  }
}

// Four files give two rows: the second a.png is the same file, and copy-of-a.png has the same
// bytes in the same folder. The rule stops at the section, so Beta takes a.png again and the view
// of all entries ends with 2 + 1 = 3 rows.
TEST_F(Adding, SameFileOncePerSectionAndEqualContentOncePerFolder) {
  ClickSection("Alpha");
  const QString a = Picture("a.png", 1);
  ASSERT_TRUE(QFile::copy(a, Pics + "/copy-of-a.png"));
  const QString b = Picture("b.png", 2);
  AddAll({a, b, a, Pics + "/copy-of-a.png"});
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.png", "b.png"}));
  AddAll({a});  // a later command still sees the rows
  EXPECT_EQ(Form->lvContents->Items().Count(), 2);

  ClickSection("Beta");
  AddAll({a});
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"a.png"});
  EXPECT_EQ(Form->lvAll->Items().Count(), 3);
}

// The path is built so that each automatic field finds its value in it: Cats and Beach give the
// tags, blue_sky the publisher "Blue Sky", and "Jane.Doe" the featured "Jane Doe", while "Nobody"
// matches nothing. CAT stands in both the global tags and the tag cloud, and the expected tags
// hold it twice, so repeats are kept here.
TEST_F(Adding, RowCarriesFactsAutomaticFieldsAndTwins) {
  Form->FGlobalTags = {"CAT", "BEACH"};
  Form->Document().SetTagCloud({"CAT"});
  Form->FPublishersList = {"Blue Sky"};
  Form->FFeaturedList = {"Jane Doe", "Nobody"};
  SetUpProperties(*Form, [](rProperties& p) {
    rProjectOptions& o = p.Options;
    o.ScanProperties = o.AutoCaption = o.AutoTag = o.AutoPublisher = o.AutoFeatured = true;
  });
  const QString folder = Pics + "/Cats/Beach/blue_sky";
  QDir().mkpath(folder);
  const QString file = Picture("Jane.Doe 000 - one.png", 3, folder);
  ClickSection("Alpha");
  AddAll({file});
  ASSERT_EQ(Form->lvContents->Items().Count(), 1);
  const TListItem& row = Row(0);
  EXPECT_EQ(row.FileName(), QString("Jane.Doe 000 - one.png"));
  ASSERT_EQ(row.SubItems.size(), 34);
  const QString size = FormatThousands(QFileInfo(file).size()) + " bytes";
  const QStringList head = row.SubItems.mid(0, 12);
  EXPECT_EQ(head, (QStringList{folder + "/", size, "11px", "6px", MD5OfFile(file),
                               "Alpha - Jane.Doe 000 - one", "", "CAT,BEACH,CAT", "Blue Sky", "8",
                               "clWhite", "clRed"}));
  // Column 12 is the entry's GUID in braces: 32 digits, 4 hyphens and 2 braces make 38 characters.
  // It is new for each entry, so only its length can be checked.
  EXPECT_EQ(row.SubItems[12].size(), 38);
  EXPECT_EQ(row.SubItems[13], QString("Alpha"));
  EXPECT_EQ(row.ImageIndex, 7);
  EXPECT_EQ(row.StateIndex, -1);
  // Adding a row to the section also adds one with equal columns to the filtered view and to the
  // view of all entries; later edits rely on finding these twins.
  for (TEntryListView* twinView : {Form->lvFiltered, Form->lvAll}) {
    ASSERT_EQ(twinView->Items().Count(), 1);
    EXPECT_EQ(twinView->Items()[0].SubItems, row.SubItems);
    EXPECT_EQ(twinView->Items()[0].ImageIndex, 7);
  }
  // The featured values went straight into the file, under the entry's own section.
  TBigIniFile ini(FileName);
  // The default "?" could not be mistaken for a stored value, so a key that was never written
  // fails the check.
  EXPECT_EQ(ini.ReadString("Alpha_" + row.SubItems[12], "Featured", "?"), QString("Jane Doe"));
}

// With scanning off, size and dimensions stay zero, but the digest is still taken because the
// duplicate rule needs it. The tag PICS would fit the folder the picture lies in, so the empty tag
// column shows that AutoTag is obeyed. The image index is 1 here, against 7 for the scanned row
// above.
TEST_F(Adding, WithoutPropertyScanningTheRowStillCarriesItsDigest) {
  SetUpProperties(*Form, [](rProperties& p) {
    rProjectOptions& o = p.Options;
    o.ScanProperties = o.AutoCaption = o.AutoTag = o.AutoPublisher = o.AutoFeatured = false;
  });
  Form->FGlobalTags = {"PICS"};
  const QString file = Picture("Beach.png", 1);
  ClickSection("Alpha");
  AddAll({file});
  ASSERT_EQ(Form->lvContents->Items().Count(), 1);
  EXPECT_EQ(Row(0).SubItems.mid(1, 9),
            (QStringList{"0 bytes", "0px", "0px", MD5OfFile(file), "", "", "", "", "0"}));
  EXPECT_EQ(Row(0).ImageIndex, 1);
}

// The one acceptable file comes last, so the loop has to pass over each of the others and carry
// on. The pipe and the folder have picture names on purpose: the extension alone must not let them
// in, and reading a pipe without a writer would block.
TEST_F(Adding, OnlyRegularFilesAreAddedAndReadOnlyFilesAre) {
  const QString fifo = Pics + "/pipe.png";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkpath(Pics + "/folder.png");
  const QString readOnly = Picture("ro.png", 4);
  QFile::setPermissions(readOnly, QFile::ReadOwner);
  const QString withBreak = Picture("line\nbreak.png", 5);
  ClickSection("Alpha");
  AddAll({fifo, Pics + "/folder.png", withBreak, Pics + "/missing.png", "", readOnly});
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"ro.png"});
}

// Both spellings are resolved against the current directory, which is set for the whole process.
// "../pics/rel.png" leads back to the same folder, and since folders are compared exactly, it is
// recognised only if the ".." is resolved before the comparison.
TEST_F(Adding, RelativePathIsAddedWithItsAbsoluteFolder) {
  Picture("rel.png", 1);
  ClickSection("Alpha");
  ASSERT_TRUE(QDir::setCurrent(Pics));
  AddAll({"rel.png"});
  ASSERT_EQ(Form->lvContents->Items().Count(), 1);
  EXPECT_EQ(Row(0).SubItems.value(0), Pics + "/");
  AddAll({"../pics/rel.png"});  // the same file
  EXPECT_EQ(Form->lvContents->Items().Count(), 1);
}

// The two preconditions are tested one at a time: first a collection without a section in use,
// then a section whose document has no file name.
TEST_F(Adding, NoCollectionOrNoSectionAddsNothing) {
  const QString file = Picture("a.png", 1);
  AddAll({file});  // no section shown yet
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);
  ClickSection("Alpha");
  Form->Document().SetFileName(QString());
  AddAll({file});
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);
}

// The zero timer fires only when events are processed, which happens inside the loop. The flag
// therefore goes up after the loop has started, and a.png, already being worked on, is still
// finished while b.png is not begun.
TEST_F(Adding, StopEndsTheLoopAfterTheCurrentFile) {
  ClickSection("Alpha");
  const QStringList files{Picture("a.png", 1), Picture("b.png", 2), Picture("c.png", 3)};
  Form->FStopRequested = false;
  QTimer::singleShot(0, [this] { Form->FStopRequested = true; });
  AddAll(files);
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"a.png"});
}

TEST_F(Adding, AddCommandAddsTheChosenFiles) {
  ClickSection("Alpha");
  const QStringList files{Picture("a.png", 1), Picture("b.png", 2)};
  // A filter rebuild afterwards would replace the status text looked at below.
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  // The last answer declines the offer to show the new rows.
  AnswerChain answers({Choose(files), No()});
  testsupport::RunNamedCommand(*Form, "actContentAdd");
  // Only the file dialog has to be answered; whether the offer was answered as well is left open.
  EXPECT_GE(answers.answered(), 1);
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"a.png", "b.png"}));
  EXPECT_EQ(Form->lvFiltered->Items().Count(), 2);  // the rows just added
  EXPECT_EQ(Form->StatusText(), QString("2 - files added."));
  EXPECT_EQ(Form->hdrContent->SectionText(0), QString("Items: 2"));
  EXPECT_TRUE(Form->Document().Modified());
  EXPECT_TRUE(Form->tvSections->isEnabled());
}

// No section is clicked, so the command must stop at the warning; no answer for a file dialog is
// queued.
TEST_F(Adding, AddCommandWarnsWithoutSection) {
  QString text;
  AnswerChain answers({Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actContentAdd");
  EXPECT_EQ(text, QString("Please select a section to work on first!"));
}

// The first pass says No to subfolders and fills Alpha with top.png alone; the second says Yes and
// fills Beta with both pictures. The pipe matches the file types and must be left out each time.
// The scanned folder is remembered with a closing "/", in the collection's options and in the
// window.
TEST_F(Adding, AddDirectoryRecursesOnYesAndSetsModified) {
  const QString root = Path("scan");
  QDir().mkpath(root + "/sub");
  Picture("top.png", 1, root);
  Picture("deep.png", 2, root + "/sub");
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/fifo.png").constData(), 0600), 0);
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.FileTypes = " .png .jpg "; });
  for (bool recurse : {false, true}) {
    ClickSection(recurse ? "Beta" : "Alpha");
    Form->Document().MarkUnmodified();
    AnswerChain answers({Choose({root}), recurse ? Yes() : No(), No()});
    testsupport::RunNamedCommand(*Form, "actContentAddDirectory");
    EXPECT_GE(answers.answered(), 2);
    QStringList names = Captions(Form->lvContents);
    // The order in which a directory lists its files is not fixed, so the names are sorted before
    // they are compared.
    names.sort();
    EXPECT_EQ(names, recurse ? (QStringList{"deep.png", "top.png"}) : QStringList{"top.png"});
    EXPECT_TRUE(Form->Document().Modified());
    EXPECT_EQ(Form->Document().Properties().Options.DirScanFrom, root + "/");
    EXPECT_EQ(Form->FLastImportDir, root + "/");
    EXPECT_TRUE(Form->tvSections->isEnabled());
  }
}

// The three runs build on each other in one section. The first adds one of three files and stops,
// the second adds the other two and skips one (1 + 2 = 3 rows), the third skips all three. Only a
// run that added something marks the document modified and makes the offer, hence 3 answers
// against 2.
TEST_F(Adding, AddDirectoryReportsWhatItAddedAndMarksModifiedOnlyThen) {
  const QString root = Path("scan");
  ASSERT_TRUE(QDir().mkpath(root));
  for (int i = 0; i < 3; ++i) Picture(QString("p%1.png").arg(i), i + 1, root);
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.FileTypes = " .png "; });
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  ClickSection("Alpha");
  const QString added = Form->variant().StatusFolderAdded;
  // The flag is raised while the question about subfolders is answered, so the command must not
  // clear it after that point, or the stop would be lost.
  const Answer stopThenNo = [this](QWidget* w) {
    Form->FStopRequested = true;  // Stop chosen while the first file is added
    No()(w);
  };
  const struct {
    const char* name;
    Answer recurse;
    int rows;
    QString status;
    bool modified;
  } runs[] = {
      {"stopped after one file", stopThenNo, 1, "1" + added, true},
      {"the rest", No(), 3, "2" + added + " Skipped: 1 already in the section.", true},
      {"all there already", No(), 3, "0" + added + " Skipped: 3 already in the section.", false},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    Form->Document().MarkUnmodified();
    // The offer to show the new rows is answered No when it comes, and counted.
    AnswerChain answers({Choose({root}), run.recurse, No()}, {10000, 10000, 1000});
    testsupport::RunNamedCommand(*Form, "actContentAddDirectory");
    EXPECT_EQ(Form->lvContents->Items().Count(), run.rows);
    EXPECT_EQ(Form->StatusText(), run.status);
    EXPECT_EQ(Form->Document().Modified(), run.modified);
    EXPECT_EQ(answers.answered(), run.modified ? 3 : 2);
  }
}

TEST_F(Adding, AddDirectoryNamesTheFilesWhoseNamesCannotBeStored) {
  const QString root = Path("scan");
  ASSERT_TRUE(QDir().mkpath(root));
  Picture("good.png", 1, root);
  // Names a collection value cannot hold and give back: bytes that are no UTF-8, a line break.
  for (const QByteArray& name : {QByteArray("caf\xe9.png"), QByteArray("two\nlines.png")}) {
    // The path is put together from bytes and opened with fopen, because a QString cannot be
    // relied on to carry the lone byte E9, which is no complete UTF-8 sequence, through to the
    // file system.
    const QByteArray path = QFile::encodeName(root) + "/" + name;
    FILE* out = std::fopen(path.constData(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("x", out);
    std::fclose(out);
  }
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.FileTypes = " .png "; });
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  ClickSection("Alpha");
  QString warning;
  AnswerChain answers({Choose({root}), No(), Warning(&warning), No()}, {10000, 10000, 10000, 1000});
  testsupport::RunNamedCommand(*Form, "actContentAddDirectory");
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"good.png"});
  EXPECT_EQ(Form->StatusText(), "1" + Form->variant().StatusFolderAdded +
                                    " Skipped: 2 with a name that cannot be stored.");
  // Only the start of the warning is compared, so the text after it is free to change.
  EXPECT_TRUE(warning.startsWith("2 file(s) not added: names that are not valid UTF-8"))
      << warning.toStdString();
}

// The filtered view already holds a row that none of these commands added. An offer based on that
// view having rows would come up wrongly; it has to depend on what the command itself added. One
// answer means that only the file dialog was seen, and page 0 means that the section view stayed
// in front.
TEST_F(Adding, NewlyAddedIsOfferedOnlyForWhatTheCommandAdded) {
  ClickSection("Alpha");
  const QString present = Picture("present.png", 1);
  AddAll({present});  // also the only row of the filtered view, as a filter's hit would be
  ASSERT_EQ(Form->lvFiltered->Items().Count(), 1);
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  const struct {
    const char* name;
    std::function<void()> command;
    Answer dialog;
  } cases[] = {
      {"Add cancelled", [this] { testsupport::RunNamedCommand(*Form, "actContentAdd"); }, Cancel()},
      {"Add Directory cancelled", [this] { testsupport::RunNamedCommand(*Form, "actContentAddDirectory"); }, Cancel()},
      {"Add of a file already there", [this] { testsupport::RunNamedCommand(*Form, "actContentAdd"); },
       Choose({present})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerChain answers({c.dialog, No()}, {10000, 1000});
    c.command();
    EXPECT_EQ(answers.answered(), 1);
    EXPECT_EQ(Form->nbList->currentIndex(), 0);
  }
}

TEST_F(Adding, TheTimeOfAFileIncludesItsDigest) {
  ClickSection("Alpha");
  // Large enough that its digest alone takes milliseconds; nothing after the digest does.
  const QString big = Path("big.png");
  // 64 << 20 is 67,108,864 bytes. They are no picture, yet the file is added, so its time is
  // hardly more than that of reading and digesting it.
  WriteBytes(big, QByteArray(64 << 20, 'x'));
  // Reset first, so that a value above zero can only come from the add below.
  Form->Adding().LastAddTime = 0;
  AddAll({big});
  ASSERT_EQ(Captions(Form->lvContents), QStringList{"big.png"});
  EXPECT_GT(Form->Adding().LastAddTime, 0);
}

// Five lines yield one entry. The line for other.png ends in a blank and is taken as it stands, so
// it names no existing file; then come an empty line, a missing file and good.png again, a
// duplicate. CR LF, a bare LF and a last line without an end are all accepted.
TEST_F(Adding, ImportFromListSkipsBadLinesAndWritesTheSection) {
  const QString good = Picture("good.png", 1);
  const QString other = Picture("other.png", 2);
  const QString list = Path("in.qvList");
  WriteBytes(list, (good + "\r\n" + other + " \r\n\r\n" + Pics + "/missing.png\n" + good).toUtf8());
  ClickSection("Alpha");
  AnswerChain answers({Choose({list})});
  testsupport::RunNamedCommand(*Form, "actContentImportFromQVList");
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"good.png"});
  EXPECT_TRUE(Form->Document().Modified());
  EXPECT_EQ(Form->FLastImportDir, Dir);
  TBigIniFile ini(FileName);
  // The count is read from the file without leaving the section, so the import itself must have
  // written it.
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
}

// Header section 0 shows the number of sections, section 1 the total of entries. Both are read
// right after a command returns, before any timer has been called, so the command has to refresh
// them itself.
TEST_F(Adding, TheHeaderShowsTheTotalEachCommandLeftAsItEnds) {
  const QString root = Path("scan");
  ASSERT_TRUE(QDir().mkpath(root));
  for (int i = 0; i < 3; ++i) Picture(QString("p%1.png").arg(i), i + 1, root);
  SetUpProperties(*Form, [&](rProperties& p) { p.Options.FileTypes = " .png "; });
  Form->action("actSettingsToggleAutoFilter")->setChecked(false);
  ClickSection("Alpha");
  THeaderControl* header = Form->hdrCollection;
  const QString suffix = Form->variant().CollectionTotalSuffix;
  ASSERT_EQ(header->SectionText(1), "0" + suffix);

  // Run from the ribbon: the rows are the collection's before the section is written back.
  {
    AnswerChain answers({Choose({root}), No(), No()}, {10000, 10000, 1000});
    Form->action("actContentAddDirectory")->trigger();
    ASSERT_EQ(Form->lvContents->Items().Count(), 3);
  }
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  EXPECT_EQ(header->SectionText(1), "3" + suffix);

  const QString list = Path("in.qvList");
  WriteBytes(list, Picture("listed.png", 9).toUtf8());
  Form->tmrUpdateTimer();  // the list import is enabled by the refresh tick
  {
    AnswerChain answers({Choose({list})});
    Form->action("actContentImportFromQVList")->trigger();
    ASSERT_EQ(Form->lvContents->Items().Count(), 4);
  }
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  EXPECT_EQ(header->SectionText(1), "4" + suffix);

  // The 5 s tick agrees, in both of its forms.
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  EXPECT_EQ(header->SectionText(1), "4" + suffix);
  // Beta is empty, so a total that stays at 4 shows that it counts the collection, not the section
  // in view.
  ClickSection("Beta");
  EXPECT_EQ(header->SectionText(1), "4" + suffix);
}

// The document is marked unmodified beforehand, so the last check speaks of this command alone.
TEST_F(Adding, ImportFromAListThatCannotBeReadSaysSoAndAddsNothing) {
  const QString fifo = Path("pipe.qvList");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);  // reading it would wait forever
  ClickSection("Alpha");
  Form->Document().MarkUnmodified();
  QString text;
  AnswerChain answers({Choose({fifo}), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actContentImportFromQVList");
  EXPECT_EQ(text, "\"" + fifo + "\" is not a regular file.");
  EXPECT_TRUE(Captions(Form->lvContents).isEmpty());
  EXPECT_FALSE(Form->Document().Modified());
}

TEST_F(Adding, CommandsWorkOnTheSelectedSectionAfterTheKeyboardMovedTheSelection) {
  // Alpha is shown with one entry; the selection then moves to Beta without a click, so the
  // section view still holds Alpha's rows.
  ClickSection("Alpha");
  const QString kept = Picture("alpha.png", 1);
  AddAll({kept});
  // Going to Beta and back writes Alpha's row to the file, where its count is looked up at the
  // end.
  ClickSection("Beta");
  ClickSection("Alpha");
  Form->tvSections->setCurrentItem(Form->FindSectionNode("Beta"));

  const QString imported = Picture("beta.png", 2);
  const QString list = Path("in.qvList");
  WriteBytes(list, (imported + "\r\n").toUtf8());
  {
    AnswerChain answers({Choose({list})});
    testsupport::RunNamedCommand(*Form, "actContentImportFromQVList");
  }
  EXPECT_EQ(Form->FCurrentSection, Form->FindSectionNode("Beta"));
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"beta.png"});
  EXPECT_EQ(Form->lvContents->Items()[0].SubItems.value(13), QString("Beta"));

  // The check names the entries it erases and the list it writes by the section it checks.
  ClickSection("Alpha");
  Form->tvSections->setCurrentItem(Form->FindSectionNode("Beta"));
  // Only Beta's picture is deleted. A check of the Alpha rows still in view would find nothing
  // missing, and the warning about one removed item would not come.
  QFile::remove(imported);
  {
    QString text;
    AnswerChain answers({Yes(), Warning(&text)});
    testsupport::RunNamedCommand(*Form, "actContentCheckExists");
    EXPECT_EQ(text, QString("1 - Items have been removed and erased from the collection!"));
  }
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
  EXPECT_EQ(ini.ReadString("Beta", "Count", ""), QString("0"));
  EXPECT_EQ(Captions(Form->lvAll), QStringList{"alpha.png"});
}

// Answering No must leave both rows alone; the same check answered with Yes then erases the
// missing one from the views and the file, along with its own INI section.
TEST_F(Adding, CheckContentExistsErasesMissingEntriesOnlyOnYes) {
  ClickSection("Alpha");
  const QString keep = Picture("keep.png", 1);
  const QString gone = Picture("gone.png", 2);
  AddAll({keep, gone});
  Form->Document().SetFileName(FileName);
  ClickSection("Beta");  // writes Alpha back with both entries
  ClickSection("Alpha");
  ASSERT_EQ(Form->lvContents->Items().Count(), 2);
  QFile::remove(gone);

  {
    AnswerChain answers({No()});
    testsupport::RunNamedCommand(*Form, "actContentCheckExists");
  }
  EXPECT_EQ(Form->lvContents->Items().Count(), 2);

  // The GUID names the entry's INI section and has to be noted now, because the row is gone after
  // the check.
  QString goneGuid;
  for (int i = 0; i < 2; ++i)
    if (Form->lvContents->Items()[i].FileName() == "gone.png") goneGuid = Form->lvContents->Items()[i].SubItems[12];
  QString text;
  AnswerChain answers({Yes(), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actContentCheckExists");
  EXPECT_EQ(text, QString("1 - Items have been removed and erased from the collection!"));
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"keep.png"});
  EXPECT_EQ(Captions(Form->lvAll), QStringList{"keep.png"});
  TBigIniFile ini(FileName);
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_FALSE(sections.contains("Alpha_" + goneGuid, Qt::CaseInsensitive));
  EXPECT_EQ(ini.ReadString("Alpha", "Count", ""), QString("1"));
}

// Page 2 is the view of all entries; the command refuses there even though a section has been
// clicked.
TEST_F(Adding, CheckContentExistsOnlyInTheSectionView) {
  ClickSection("Alpha");
  Form->nbList->setCurrentIndex(2);
  QString text;
  AnswerChain answers({Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actContentCheckExists");
  EXPECT_EQ(text, QString("This action can only be executed while browsing a section!"));
}

}  // namespace
