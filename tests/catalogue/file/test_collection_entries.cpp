// One entry kept in step between the views and the file; New and the offer to save first; how
// an entry's folder is stored.
#include <QStackedWidget>

#include "collection/entrykeys.h"
#include "catalogue/window_fixture.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "catalogue/document_setup.h"
#include "support/commands.h"

using namespace windowtest;

TEST_F(WindowTest, TwinsAreFoundBySectionAndGuidIgnoringAsciiCase) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);

  EXPECT_EQ(Form->FindInAllView("TRIPS", kDuneGuid.toLower()), Form->FindInAllView("Trips", kDuneGuid));
  // The comparison above would also hold if both lookups returned -1, so this makes sure a row was
  // really found.
  EXPECT_GE(Form->FindInAllView("trips", kDuneGuid), 0);
  EXPECT_EQ(Form->FindInAllView("Home", kDuneGuid), -1);  // the GUID alone is not enough
  EXPECT_EQ(Form->FindInAllView("Trips", "{00000000-0000-0000-0000-000000000000}"), -1);
}

TEST_F(WindowTest, AStoredMissingMarkIsNoStateWhenTheFileIsThere) {
  const struct {
    QString guid;
    const char* stored;
    int shown;
  } cases[] = {
      {kDuneGuid, "4", -1},                  // left by older saves over an existing file
      {kDuneGuid, "2", 2},                   // a real state stays
      {kGoneGuid, "-1", kEntryStateMissing},  // the file is missing: marked, whatever is stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case starts from a newly written collection, so a state stored by the case before
    // cannot leak in.
    WriteCollection({"[Settings]", "LastSection=0", ""});
    {
      TBigIniFile ini(FileName);
      ini.WriteString("Trips_" + c.guid, "StateIndex", c.stored);
      // The stored state has to be in the file before the load below reads it.
      ini.UpdateFile();
    }
    Form->LoadCollection(FileName);
    EXPECT_EQ(Row(Form->lvContents, c.guid).StateIndex, c.shown);
    // The all-entries view shows no state in any of the cases, even for the entry marked missing
    // in the section's view.
    EXPECT_EQ(ShownState(Form->lvAll, RowIndex(Form->lvAll, c.guid)), -1);
  }
}

TEST_F(WindowTest, CurrentListViewFollowsTheShownPage) {
  // The page order of the stacked widget is what picks the list that commands act on, so moving a
  // page changes their target.
  const std::pair<int, TEntryListView*> pages[] = {
      {0, Form->lvContents}, {1, Form->lvFiltered}, {2, Form->lvAll}};
  for (const auto& [page, view] : pages) {
    Form->nbList->setCurrentIndex(page);
    EXPECT_EQ(Form->CurrentListView(), view) << page;
  }
}

TEST_F(WindowTest, SaveEntryWritesOneRowOfAKnownSection) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  // A copy of the row: the edit below stays out of the view, so the new caption can reach the file
  // only through SaveEntry.
  TListItem row = Row(Form->lvContents, kDuneGuid);
  row.SubItems[5] = "Edited";

  const QByteArray before = ReadBytes(FileName);
  Form->SaveEntry("Nowhere", row);  // no such section: nothing written
  EXPECT_EQ(ReadBytes(FileName), before);

  // The section is found whatever its case, and the caption lands in the entry that already exists
  // under Trips.
  Form->SaveEntry("trips", row);
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Trips_" + kDuneGuid, "Caption", ""), "Edited");
  // The row carries its section in a cell, but that is not written as a key. The section is
  // already part of the entry's name.
  EXPECT_EQ(ini.ReadString("Trips_" + kDuneGuid, "Section", "<none>"), "<none>");

  // A row without a GUID gets one, in the row and in the file.
  TListItem fresh = row;
  fresh.SubItems[12].clear();
  Form->SaveEntry("Trips", fresh);
  // 38 characters are the 36 of a GUID with its hyphens and the two braces. SaveEntry fills in the
  // row it was given, so the caller can use the new GUID to find the entry.
  ASSERT_EQ(fresh.SubItems[12].size(), 38);
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Trips_" + fresh.SubItems[12], "Caption", ""), "Edited");
}

using NewEachVariant = EachVariant<>;

TEST_P(NewEachVariant, NewOffersToSaveThenStartsEmptyAndUnmodified) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  // Set as if loaded, which does not mark the document as modified. The title is in memory only,
  // so finding it in the file later proves that a save took place.
  SetUpProperties(*Form, [&](rProperties& p) { p.Title = "Saved on the way out"; });
  // This is what makes the document count as modified, and so what makes New ask its question.
  Form->Document().NoteEntryChanged();

  QuestionAnswers answers({6});
  testsupport::RunNamedCommand(*Form, "actFileNew");

  EXPECT_EQ(answers.Questions(), QStringList{"File has been modified, save first?"});
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Properties", "Title", ""), "Saved on the way out");
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Form->FCurrentSection, nullptr);
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
  for (TEntryListView* view : {Form->lvContents, Form->lvFiltered, Form->lvAll}) EXPECT_EQ(view->Items().Count(), 0);
  EXPECT_TRUE(Form->Document().Properties().Title.isEmpty());
  // A new collection does not start blank: the subject is a fixed text, the author comes from the
  // user's options and the file types from the program variant.
  EXPECT_EQ(Form->Document().Properties().Subject, "Image Collection");
  EXPECT_EQ(Form->Document().Properties().Author, Form->FOptions.Username);
  EXPECT_EQ(Form->Document().Properties().Options.FileTypes, V().FileTypes);

  // Nothing modified and nothing open: no question at all.
  QuestionAnswers none({0});
  testsupport::RunNamedCommand(*Form, "actFileNew");
  EXPECT_TRUE(none.Questions().isEmpty());
}

INSTANTIATE_FOR_EACH_VARIANT(NewEachVariant);

TEST(EntryFolders, StoredAndResolvedAgainstTheCollectionFolder) {
  const QString base = "/data/coll/";
  // With `relative` set, the path is written from the collection's folder: the folder itself gives
  // an empty text, and "/" is two levels above /data/coll/, hence "../../". Without it the full
  // path is stored. A trailing slash is added where one is missing.
  const struct {
    const char* folder;
    bool relative;
    const char* stored;
  } stores[] = {
      {"/data/coll/", true, ""},
      {"/data/coll/pics/2024/", true, "pics/2024/"},
      {"/data/other/", true, "../other/"},
      {"/", true, "../../"},
      {"/data/coll/", false, "/data/coll/"},
      {"/data/other", false, "/data/other/"},
  };
  for (const auto& s : stores) {
    EXPECT_EQ(StoredEntryPath(s.folder, "a.jpg", base, s.relative), QString(s.stored)) << s.folder << s.relative;
    // What is stored reads back as the same folder.
    EXPECT_EQ(ResolveEntryFolder(s.stored, "{KEY}", base), AppendBackslash(QString(s.folder))) << s.stored;
  }
  // Dots are worked out on reading too: "pics/.." cancels out and "./" drops away, which leaves x/
  // under the base.
  EXPECT_EQ(ResolveEntryFolder("pics/../x/./", "k.jpg", base), "/data/coll/x/");
  // A folder that is not written plainly is stored as its plain path.
  EXPECT_EQ(StoredEntryPath("/data/coll/pics/../x/", "a.jpg", base, true), "x/");
  EXPECT_EQ(StoredEntryPath("/data/coll//pics/", "a.jpg", base, true), "pics/");
  EXPECT_EQ(StoredEntryPath("/data/coll/./pics/", "a.jpg", base, true), "pics/");
  // An absolute path ignores the base folder and comes back with a trailing slash, whether or not
  // a file name is given.
  EXPECT_EQ(ResolveEntryFolder("/abs", "k.jpg", base), "/abs/");
  EXPECT_EQ(ResolveEntryFolder("/abs/", "", base), "/abs/");
}
