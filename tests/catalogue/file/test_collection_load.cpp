// Opening a hand-written collection: identifiers created and written, rows built for every
// entry, relative and absolute folders, missing files, the last section, the NSFW question.
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "catalogue/window_fixture.h"
#include "support/files.h"
#include "support/modal.h"
#include "shared/bigini.h"
#include "shared/ziputils.h"
#include "widgets/headercontrol.h"
#include "support/commands.h"

using namespace windowtest;

namespace {

QString IniValue(const QString& file, const QString& section, const QString& key) {
  TBigIniFile ini(file);
  return ini.ReadString(section, key, QStringLiteral("<missing>"));
}

}  // namespace

TEST_F(WindowTest, LoadBuildsEveryRowAndWritesMissingIdentifiers) {
  WriteCollection();
  Form->LoadCollection(FileName);

  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_FALSE(Form->Document().Modified());
  ASSERT_EQ(Form->tvSections->topLevelItemCount(), 2);
  EXPECT_EQ(Form->tvSections->topLevelItem(0)->text(0), "Trips");
  EXPECT_EQ(Form->FCurrentSection, nullptr);  // no "LastSection": nothing shown
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);

  // The collection, the section without properties and the entry without "GUID" got their
  // identifiers, and they are in the file already.
  EXPECT_NE(IniValue(FileName, "Header", "UniqueCollectionID"), "<missing>");
  EXPECT_EQ(IniValue(FileName, "Header", "UniqueCollectionID").size(), 38);
  EXPECT_EQ(IniValue(FileName, "Home_Properties", "UniqueID").size(), 38);
  EXPECT_EQ(IniValue(FileName, "Trips_Properties", "UniqueID"), "{AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA}");

  TEntryListView* all = Form->lvAll;
  ASSERT_EQ(all->Items().Count(), 4);
  const TListItem& beach = RowNamed(all, "beach.jpg");
  const QString beachGuid = beach.SubItems.value(12);
  EXPECT_EQ(beachGuid.size(), 38);
  // Listed under its file name, it is listed under its GUID from the load on, where every
  // later write of the entry goes; the caption its key gave it is kept.
  EXPECT_EQ(IniValue(FileName, "Trips_" + beachGuid, "GUID"), beachGuid);
  EXPECT_EQ(IniValue(FileName, "Trips_" + beachGuid, "Caption"), "beach");
  EXPECT_EQ(IniValue(FileName, "Trips_" + beachGuid, "Keywords"), "coast , shore");
  EXPECT_EQ(IniValue(FileName, "Trips", "2"), beachGuid);
  EXPECT_EQ(IniValue(FileName, "Trips_beach.jpg", "GUID"), "<missing>");
  EXPECT_EQ(beach.SubItems.value(5), "beach");  // caption from the key without extension
  EXPECT_EQ(beach.SubItems.value(0), Folder);   // empty "Path": the collection's folder

  const TListItem& dune = Row(all, kDuneGuid);
  EXPECT_EQ(dune.FileName(), "dune.jpg");
  EXPECT_EQ(dune.ImageIndex, 7);
  const QStringList expected = {Folder + "pics/", "1,234,567 bytes", "6,400px", "480px",
                                "0123456789abcdef0123456789abcdef", "Dune", "", "sand,Sun ", "Me", "5",
                                "clWindowText", "clWindow", kDuneGuid, "Trips"};
  EXPECT_EQ(dune.SubItems.mid(0, 14), expected);
  for (int i = 0; i < all->Items().Count(); ++i) {
    EXPECT_EQ(all->Items()[i].SubItems.size(), 44);
    EXPECT_EQ(ShownState(all, i), -1);  // the all-entries view never marks missing files
  }
  EXPECT_EQ(Row(all, kCatGuid).SubItems.value(0), Elsewhere);
  EXPECT_EQ(Row(all, kCatGuid).SubItems.value(13), "Home");

  // Values met while loading join the suite-wide lists.
  EXPECT_TRUE(Form->FGlobalTags.contains("SAND"));
  EXPECT_TRUE(Form->FGlobalTags.contains("SUN"));
  EXPECT_TRUE(Form->FKeywordsList.contains("coast"));
  EXPECT_TRUE(Form->FKeywordsList.contains("shore"));
  EXPECT_TRUE(Form->FFeaturedList.contains("Anna"));
  EXPECT_TRUE(Form->FPublishersList.contains("Me"));
  EXPECT_EQ(Form->Document().TagCloud(), QStringList{"sea"});

  // A successful load leaves a backup of the file as loaded: one member, named after the file.
  QTemporaryDir unpacked;
  UnzipToFolder(QDir(Form->FOptions.BackupDir).filePath("trip.Pictavo.zip"), unpacked.path());
  EXPECT_EQ(QDir(unpacked.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"trip.Pictavo"});
  EXPECT_EQ(ReadBytes(unpacked.path() + "/trip.Pictavo"), ReadBytes(FileName));
}

// The all-entries view takes the rows of every section in one step, not a section at a time.
TEST_F(WindowTest, AllEntriesViewLearnsOfEverySectionsRowsAtOnce) {
  WriteCollection();
  QSignalSpy inserted(&Form->lvAll->Items(), &QAbstractItemModel::rowsInserted);
  Form->LoadCollection(FileName);
  ASSERT_EQ(Form->tvSections->topLevelItemCount(), 2);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 0);
  EXPECT_EQ(inserted[0][2].toInt(), 3);
  EXPECT_EQ(Form->lvAll->Items().rowCount(), 4);
}

TEST_F(WindowTest, ReloadingKeepsAnUpToDateBackupAndRenewsAStaleOne) {
  WriteCollection();
  Form->LoadCollection(FileName);
  const QString zip = QDir(Form->FOptions.BackupDir).filePath("trip.Pictavo.zip");
  const auto inode = [&] {
    struct stat info {};
    return ::stat(QFile::encodeName(zip).constData(), &info) == 0 ? info.st_ino : ino_t(0);
  };
  const ino_t first = inode();
  ASSERT_NE(first, ino_t(0));

  Form->LoadCollection(FileName);
  EXPECT_EQ(inode(), first);  // unchanged file: the archive was left as it was

  {
    TBigIniFile ini(FileName);
    ini.WriteString("Properties", "Title", "Changed elsewhere");
  }
  Form->LoadCollection(FileName);
  EXPECT_NE(inode(), first);
  QTemporaryDir unpacked;
  UnzipToFolder(zip, unpacked.path());
  EXPECT_EQ(ReadBytes(unpacked.path() + "/trip.Pictavo"), ReadBytes(FileName));
}

using ShownSectionEachVariant = EachVariant<>;

TEST_P(ShownSectionEachVariant, ShownSectionMarksMissingFilesAndKeepsColumnWidths) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);

  ASSERT_EQ(Form->FCurrentSection, Node("Trips"));
  EXPECT_EQ(Form->FLoadedSection, Node("Trips"));
  TEntryListView* shown = Form->lvContents;
  ASSERT_EQ(shown->Items().Count(), 3);
  EXPECT_EQ(Row(shown, kGoneGuid).StateIndex, 4);  // file missing
  EXPECT_EQ(ShownState(Form->lvAll, RowIndex(Form->lvAll, kGoneGuid)), -1);  // marked in the section view only
  EXPECT_EQ(Row(shown, kDuneGuid).StateIndex, -1);
  // The entry created its GUID while the collection loaded; showing the section reads it back.
  EXPECT_EQ(RowNamed(shown, "beach.jpg").SubItems.value(12), RowNamed(Form->lvAll, "beach.jpg").SubItems.value(12));
  EXPECT_EQ(shown->columnWidth(0), 200);
  EXPECT_EQ(Form->lvAll->columnWidth(0), 200);
  // The counts below the tree come from the lists in the file.
  EXPECT_EQ(Form->hdrCollection->SectionText(1), "4" + V().CollectionTotalSuffix);
}

INSTANTIATE_FOR_EACH_VARIANT(ShownSectionEachVariant);

TEST_F(WindowTest, LastSectionPicksTheNodeToShow) {
  const struct {
    const char* stored;
    const char* shown;  // nullptr: none
  } cases[] = {{"-1", nullptr}, {"-7", nullptr}, {"1", "Home"}, {"2", "Trips"}, {"99", "Trips"}};
  for (const auto& c : cases) {
    WriteCollection({"[Settings]", QStringLiteral("LastSection=") + c.stored, ""});
    Form->LoadCollection(FileName);
    if (c.shown) {
      ASSERT_NE(Form->FCurrentSection, nullptr) << c.stored;
      EXPECT_EQ(Form->FCurrentSection->text(0), c.shown) << c.stored;
    } else {
      EXPECT_EQ(Form->FCurrentSection, nullptr) << c.stored;
      EXPECT_EQ(Form->lvContents->Items().Count(), 0) << c.stored;
    }
  }
}

// The question before loading another file comes while the open collection is still whole, so
// Yes saves it as it is and Cancel keeps it open.
TEST_F(WindowTest, SavingBeforeLoadingAnotherFileKeepsTheOpenCollectionWhole) {
  WriteCollection();
  Form->LoadCollection(FileName);
  const QString other = Path("other.Pictavo");
  testsupport::WriteBytes(other, "[Header]\r\nTitle=Other\r\n");
  Form->Document().NoteEntryChanged();
  {
    AnswerChain answers({Yes()});
    Form->LoadCollection(other);
    EXPECT_EQ(answers.answered(), 1);
  }
  EXPECT_EQ(Form->Document().FileName(), other);
  TBigIniFile saved(FileName);
  QStringList cloud;
  saved.ReadNumberedList("TagCloud", cloud);
  EXPECT_EQ(cloud, QStringList{"sea"});

  Form->Document().NoteEntryChanged();
  AnswerChain cancel({[](QWidget* box) { testsupport::clickButton(box, "btnCancel"); }});
  Form->LoadCollection(FileName);
  EXPECT_EQ(cancel.answered(), 1);
  EXPECT_EQ(Form->Document().FileName(), other);
  EXPECT_TRUE(Form->Document().Modified());
}

TEST_F(WindowTest, MissingFileLoadsNothingAndKeepsTheOpenCollection) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->LoadCollection(Folder + "nothing.Pictavo");
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_EQ(Form->lvAll->Items().Count(), 4);
  EXPECT_EQ(Form->FBusyDepth, 0);
}

TEST_F(WindowTest, DecliningTheNsfwQuestionClosesWithoutWritingAnything) {
  // The collection open before is modified; its offer to save is declined.
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->Document().NoteEntryChanged();
  const QByteArray before = ReadBytes(FileName);

  const QString flagged = Folder + "flagged.Pictavo";
  const QByteArray flaggedText = Crlf({"[Header]", "UniqueCollectionID={BBBBBBBB-BBBB-BBBB-BBBB-BBBBBBBBBBBB}", "",
                                       "[Sections]", "Count=1", "1=Trips", "",
                                       "[Trips]", "Count=0", "",
                                       "[Trips_Properties]", "UniqueID={CCCCCCCC-CCCC-CCCC-CCCC-CCCCCCCCCCCC}", "",
                                       "[Properties]", "Title=Flagged", "NSFW=1", "",
                                       "[Settings]", "LastSection=0", ""});
  WriteBytes(flagged, flaggedText);

  // Save first? No. Continue loading? No. Any further box would be a fault: it gets Yes.
  QuestionAnswers answers({7, 7, 0});
  Form->LoadCollection(flagged);

  ASSERT_EQ(answers.Questions().size(), 2);
  EXPECT_EQ(answers.Questions()[0], "File has been modified, save first?");
  EXPECT_EQ(answers.Questions()[1],
            "This file is flagged \"Not Safe For Work\"! Is it still okay to continue to load?");
  EXPECT_EQ(ReadBytes(flagged), flaggedText);
  EXPECT_EQ(ReadBytes(FileName), before);
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
  EXPECT_TRUE(Form->FOptions.LastFile.isEmpty());  // nothing is open to name
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);
  EXPECT_FALSE(QFileInfo::exists(QDir(Form->FOptions.BackupDir).filePath("flagged.Pictavo.zip")));
  EXPECT_EQ(Form->FBusyDepth, 0);
}

TEST_F(WindowTest, AcceptingTheNsfwQuestionLoads) {
  WriteCollection({"[Properties]", "NSFW=1", ""});
  QuestionAnswers answers({6});
  Form->LoadCollection(FileName);
  EXPECT_EQ(answers.Questions().size(), 1);
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_TRUE(Form->Document().Properties().NSFW);
  EXPECT_EQ(Form->lvAll->Items().Count(), 4);
}

TEST_F(WindowTest, AFileThatIsNotACollectionIsRefusedAndLeftUntouched) {
  WriteCollection();
  Form->LoadCollection(FileName);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"picture.Pictavo", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01[Header]\r\n", 22)},
      {"notes.Pictavo", "just some text\r\nCount=3\r\n"},
      {"blank.Pictavo", "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    const QString other = Path(c.name);
    WriteBytes(other, c.bytes);
    WarningWatch warnings;
    Form->LoadCollection(other);
    ASSERT_EQ(warnings.Messages().size(), 1) << c.name;
    EXPECT_EQ(warnings.Messages()[0],
              "\"" + other + "\" is not a collection file; it was not opened and was left as it is.");
    EXPECT_EQ(ReadBytes(other), c.bytes) << c.name;
    EXPECT_FALSE(QFileInfo::exists(QDir(Form->FOptions.BackupDir).filePath(QString(c.name) + ".zip")));
    // The collection that was open stays open.
    EXPECT_EQ(Form->Document().FileName(), FileName) << c.name;
    EXPECT_EQ(Form->FOptions.LastFile, FileName) << c.name;
    EXPECT_EQ(Form->lvAll->Items().Count(), 4) << c.name;
    EXPECT_EQ(Form->FBusyDepth, 0);
  }
}

// A file cut short: the lists name entries whose entry sections are gone. The load says so
// once; moving between sections and saving leave those lists as they are; a change the user
// makes to such a section is written as usual.
TEST_F(WindowTest, ACutShortCollectionSaysSoOnceAndKeepsItsListsUntilChanged) {
  QByteArray bytes = TripCollection(Elsewhere);
  bytes.replace(SectionBlock(bytes, "Trips_" + kGoneGuid), "");
  bytes.truncate(bytes.indexOf("[Home_"));  // cat's entry section is cut off
  WriteBytes(FileName, bytes);
  {
    WarningWatch warnings;
    Form->LoadCollection(FileName);
    ASSERT_EQ(warnings.Messages().size(), 1);
    EXPECT_TRUE(warnings.Messages()[0].contains("looks damaged")) << warnings.Messages()[0].toStdString();
    EXPECT_TRUE(warnings.Messages()[0].contains(" 2 of the entries")) << warnings.Messages()[0].toStdString();
  }
  ASSERT_EQ(Form->Document().FileName(), FileName);
  auto listed = [this](const char* section) {
    TBigIniFile ini(FileName);
    QStringList keys;
    ini.ReadNumberedList(section, keys);
    return keys;
  };
  {
    WarningWatch none;  // no second word about it
    ClickSection("Trips");
    ClickSection("Home");
    ClickSection("Trips");
    testsupport::RunNamedCommand(*Form, "actFileSave");
    EXPECT_EQ(none.Messages(), QStringList());
  }
  EXPECT_EQ(listed("Home"), QStringList{kCatGuid});
  EXPECT_EQ(listed("Trips").size(), 3);

  // The user changes Trips: its rows are written, and only what they hold stays listed.
  TListItem& dune = Form->lvContents->Items()[TfrmMain::FindEntryRow(Form->lvContents, "Trips", kDuneGuid)];
  dune.SetEntryCaption("Dune again");
  Form->lvContents->Items().Changed(TfrmMain::FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
  ClickSection("Home");
  EXPECT_EQ(listed("Trips").size(), 2);
  EXPECT_FALSE(listed("Trips").contains(kGoneGuid));
  EXPECT_EQ(listed("Home"), QStringList{kCatGuid});
}

TEST_F(WindowTest, AnEmptyFileOpensAsAnEmptyCollectionThatCanBeFilledAndSaved) {
  WriteCollection();
  Form->LoadCollection(FileName);
  const QString empty = Path("empty" + TheVariant().CollectionDefaultExt);
  WriteBytes(empty, "");
  {
    WarningWatch warnings;
    Form->LoadCollection(empty);
    EXPECT_EQ(warnings.Messages(), QStringList());
  }
  EXPECT_EQ(Form->Document().FileName(), empty);
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);

  Form->Document().AddSection("Fresh");
  Form->SaveCollection(empty);
  NewWindow();
  Form->LoadCollection(empty);
  EXPECT_EQ(Form->Document().FileName(), empty);
  EXPECT_NE(Form->FindSectionNode("Fresh"), nullptr);
}

TEST_F(WindowTest, LinesBeforeTheFirstHeaderAndEightBitTextStayWhenTheIdentifierIsAdded) {
  const QByteArray preamble = "; kept by hand\r\n\r\n";
  // "Caf\xE9" is windows-1252 text, not UTF-8.
  const QByteArray text = preamble + TripCollection(Elsewhere) + "[Properties]\r\nTitle=Caf\xE9\r\n";
  WriteBytes(FileName, text);
  PlaceTripFiles(Folder, Elsewhere);
  Form->LoadCollection(FileName);

  ASSERT_EQ(Form->Document().FileName(), FileName);
  EXPECT_EQ(Form->Document().Properties().Title, QString::fromUtf8("Caf\xC3\xA9"));
  const QByteArray after = ReadBytes(FileName);
  EXPECT_TRUE(after.startsWith("; kept by hand\r\n[Header]\r\n")) << after.left(60).constData();
  EXPECT_TRUE(after.contains("\r\nTitle=Caf\xE9\r\n"));
  EXPECT_EQ(IniValue(FileName, "Header", "UniqueCollectionID").size(), 38);
}

TEST_F(WindowTest, ListItemsThatAreEmptyMissingOrWithoutAnEntryGiveNoRows) {
  const QByteArray text = Crlf({"[Sections]", "Count=2", "1=Trips", "2=Home", "",
                                "[Trips]", "Count=3", "1=" + kDuneGuid, "2=", "3=nothere", "",
                                "[Trips_" + kDuneGuid + "]", "Filename=dune.jpg", "Path=pics/", "GUID=" + kDuneGuid, "",
                                "[Home]", "Count=200000", "1=" + kCatGuid, "",
                                "[Home_" + kCatGuid + "]", "Filename=cat.jpg", "GUID=" + kCatGuid, ""});
  WriteBytes(FileName, text);
  {
    WarningWatch damaged;  // "nothere" is listed without its entry section
    Form->LoadCollection(FileName);
    EXPECT_EQ(damaged.Messages().size(), 1);
  }
  ClickSection("Trips");
  ClickSection("Home");

  EXPECT_EQ(Captions(Form->lvAll), (QStringList{"dune.jpg", "cat.jpg"}));
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"cat.jpg"});
  QStringList sections;
  TBigIniFile(FileName).ReadSections(sections);
  for (const char* made : {"Trips_", "Trips_nothere", "Home_"})
    EXPECT_FALSE(sections.contains(made, Qt::CaseInsensitive)) << made;
  // Unchanged, the section keeps the list it could not read in full.
  EXPECT_EQ(SectionBlock(ReadBytes(FileName), "Trips"), SectionBlock(text, "Trips"));
}

// Entries an earlier run left listed by file name: one whose edit went to its GUID's section
// (the edit wins, the keys only the old section had join it), and one whose key holds a folder
// (its folder stays). Both are listed under their GUID from the load on.
TEST_F(WindowTest, EntriesListedByFileNameLoadWithTheirEditsAndFolders) {
  WriteCollection();
  const QString guid = "{BBBBBBBB-BBBB-BBBB-BBBB-BBBBBBBBBBBB}";
  {
    TBigIniFile ini(FileName);
    ini.WriteString("Trips_beach.jpg", "GUID", guid);
    for (const auto& [key, value] : {std::pair{"Filename", "beach.jpg"}, {"Path", ""}, {"Caption", "Edited"}})
      ini.WriteString("Trips_" + guid, key, value);
    ini.WriteString("Trips_" + guid, "GUID", guid);
    ini.WriteNumberedList("Home", {kCatGuid, "pics/sub.jpg"});
    ini.WriteString("Home_pics/sub.jpg", "Filename", "sub.jpg");
    ini.UpdateFile();
  }
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load == 0 ? "first load" : "loaded again");
    NewWindow();
    Form->LoadCollection(FileName);
    EXPECT_EQ(Row(Form->lvAll, guid).EntryCaption(), "Edited");
    EXPECT_EQ(Row(Form->lvAll, guid).Folder(), Folder);
    EXPECT_EQ(IniValue(FileName, "Trips", "2"), guid);
    EXPECT_EQ(IniValue(FileName, "Trips_" + guid, "Keywords"), "coast , shore");
    EXPECT_EQ(IniValue(FileName, "Trips_beach.jpg", "Filename"), "<missing>");
    const TListItem& sub = RowNamed(Form->lvAll, "sub.jpg");
    EXPECT_EQ(sub.Folder(), Folder + "pics/");
    EXPECT_EQ(sub.EntryCaption(), "pics/sub");  // the key without its extension, as before
    EXPECT_EQ(IniValue(FileName, "Home_" + sub.GUID(), "Path"), "pics/");  // relative, as it was
    EXPECT_EQ(IniValue(FileName, "Home", "2"), sub.GUID());
  }
}

// A file listing a section twice, in another case the second time: one section, one node, its
// rows once; deleting it is deleting the section, not a copy of it.
TEST_F(WindowTest, ASectionListedTwiceIsOneSection) {
  WriteCollection();
  {
    TBigIniFile ini(FileName);
    ini.WriteNumberedList("Sections", {"Trips", "Home", "TRIPS"});
    ini.UpdateFile();
  }
  Form->LoadCollection(FileName);
  ASSERT_EQ(Form->tvSections->topLevelItemCount(), 2);
  EXPECT_EQ(Form->tvSections->topLevelItem(1)->text(0), "Home");
  EXPECT_EQ(Form->lvAll->Items().Count(), 4);
}

TEST_F(WindowTest, ALoadThatFailsLeavesNoCollectionOpen) {
  WriteCollection({"[Properties]", "NSFW=1", "", "[Settings]", "LastSection=0", ""});
  const QByteArray before = ReadBytes(FileName);
  // While the question waits, the file gives way to a folder: the rest of the load cannot read it.
  AnswerChain answers({[&](QWidget* box) {
    QFile::rename(FileName, Path("moved.Pictavo"));
    QDir().mkpath(FileName);
    Yes()(box);
  }});
  EXPECT_THROW(Form->LoadCollection(FileName), std::exception);

  EXPECT_EQ(answers.answered(), 1);
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
  EXPECT_TRUE(Form->FOptions.LastFile.isEmpty());
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Form->tvSections->topLevelItemCount(), 0);
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);
  EXPECT_EQ(Form->FBusyDepth, 0);
  // Nothing of the half-read load reached the file beyond what the load wrote before asking.
  EXPECT_TRUE(QFileInfo(FileName).isDir());
  EXPECT_EQ(IniValue(Path("moved.Pictavo"), "Header", "UniqueCollectionID").size(), 38);
  // The list changed only where the load listed an entry under its GUID.
  const QString beachGuid = IniValue(Path("moved.Pictavo"), "Trips", "2");
  EXPECT_EQ(IniValue(Path("moved.Pictavo"), "Trips_" + beachGuid, "Filename"), "beach.jpg");
  EXPECT_EQ(SectionBlock(ReadBytes(Path("moved.Pictavo")), "Trips"),
            SectionBlock(before, "Trips").replace("2=beach.jpg", ("2=" + beachGuid).toUtf8()));
}

TEST_F(WindowTest, LastFileAndDocumentFolderNameTheCollectionOpenAfterTheLoad) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->Document().NoteEntryChanged();
  const QString other = Path("other/second.Pictavo");
  QDir().mkpath(Path("other"));
  WriteBytes(other, kTwoSections);

  QuestionAnswers answers({6});  // save the open collection first: yes
  Form->LoadCollection(other);

  ASSERT_EQ(answers.Questions(), QStringList{"File has been modified, save first?"});
  EXPECT_EQ(Form->Document().FileName(), other);
  EXPECT_EQ(Form->FOptions.LastFile, other);
  EXPECT_EQ(Form->FOptions.DefaultDocDir, Path("other/"));
}

// A backup folder that is gone (a removed drive, a folder typed in the settings) costs the
// backup, not the collection: the load ends with the collection open and the save with the
// collection saved, each saying why there is no backup.
TEST_F(WindowTest, ABackupThatCannotBeWrittenCostsOnlyTheBackup) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->FOptions.BackupDir = Path("gone/backups/");
  QString text;
  AnswerChain load({Warning(&text)});
  Form->LoadCollection(FileName);

  EXPECT_EQ(load.answered(), 1);
  EXPECT_TRUE(text.startsWith("The collection was opened, but its backup could not be written"))
      << text.toStdString();
  EXPECT_EQ(Form->Document().FileName(), FileName);
  EXPECT_EQ(Form->FOptions.LastFile, FileName);
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_GT(Form->tvSections->topLevelItemCount(), 0);
  EXPECT_GT(Form->lvAll->Items().Count(), 0);
  EXPECT_GT(Form->lvContents->Items().Count(), 0);
  EXPECT_EQ(Form->FBusyDepth, 0);

  rProperties properties = Form->Document().Properties();
  properties.Title = "Saved anyway";
  Form->Document().SetProperties(properties);
  AnswerChain save({Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actFileSave");
  EXPECT_EQ(save.answered(), 1);
  EXPECT_TRUE(text.startsWith("The collection was saved, but its backup could not be written"))
      << text.toStdString();
  EXPECT_EQ(IniValue(FileName, "Properties", "Title"), QString("Saved anyway"));
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Form->FBusyDepth, 0);
  EXPECT_FALSE(QFileInfo::exists(Path("gone")));
}
