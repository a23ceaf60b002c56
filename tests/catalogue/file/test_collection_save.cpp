// Writing a section back when another is clicked, and saving the collection: the exact bytes of
// the sections written, the BlackBox copy and the backup ZIP.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "widgets/headercontrol.h"
#include "shared/bigini.h"
#include "shared/ziputils.h"
#include "catalogue/document_setup.h"

using namespace windowtest;

namespace {

// Builds the exact bytes expected for one entry section: the "[section_guid]" header, the keys in
// the given order and the blank line that ends the section. The whole block is compared with
// SectionBlock's result, so a missing, extra or reordered key fails the test.
QByteArray EntryBlock(const QString& section, const QString& guid, const QStringList& keys) {
  return Crlf(QStringList{"[" + section + "_" + guid + "]"} + keys) + "\r\n";
}

}  // namespace

TEST_F(WindowTest, LeavingASectionWritesItBackInKeyOrder) {
  WriteCollection();
  Form->LoadCollection(FileName);
  ClickSection("Trips");
  ASSERT_EQ(Form->lvContents->Items().Count(), 3);
  // The load makes this GUID, so it differs on each run and has to be read from the row; subitem
  // 12 holds it.
  const QString beachGuid = RowNamed(Form->lvContents, "beach.jpg").SubItems.value(12);

  // Leaving Trips is what writes it. There is no save in this test, so the bytes read below come
  // from the load and this click alone.
  ClickSection("Home");
  EXPECT_EQ(Form->FCurrentSection, Node("Home"));
  ASSERT_EQ(Form->lvContents->Items().Count(), 1);
  EXPECT_TRUE(Form->Idle());

  const QByteArray file = ReadBytes(FileName);
  EXPECT_EQ(SectionBlock(file, "Trips"),
            Crlf({"[Trips]", "Count=3", "1=" + kDuneGuid, "2=" + beachGuid, "3=" + kGoneGuid}) + "\r\n");
  // The entry read under its file-name key moved to its GUID with every key it had, the
  // ones the row does not hold included, and the caption its key gave it; its old entry
  // section is gone.
  EXPECT_EQ(SectionBlock(file, "Trips_" + beachGuid),
            EntryBlock("Trips", beachGuid,
                       {"Filename=beach.jpg", "Path=", "Keywords=coast , shore", "Featured=Anna",
                        "GUID=" + beachGuid, "Caption=beach", "Size=0", "Width=0", "Height=0", "MD5=",
                        "Description=", "Tags=", "Publisher=", "Rating=0", "Section=Trips",
                        "ForeColor=clWindowText", "BackColor=clWindow", "Index=1", "StateIndex=-1"}));
  EXPECT_EQ(SectionBlock(file, "Trips_beach.jpg"), QByteArray());
  // An existing entry section keeps its keys in place; new keys follow them.
  EXPECT_EQ(SectionBlock(file, "Trips_" + kDuneGuid),
            EntryBlock("Trips", kDuneGuid,
                       {"Filename=dune.jpg", "Path=pics/", "Size=1234567", "Width=6400", "Height=480",
                        "MD5=0123456789abcdef0123456789abcdef", "Caption=Dune", "Tags=sand,Sun ", "Publisher=Me",
                        "Rating=5", "GUID=" + kDuneGuid, "Index=7", "Description=", "Section=Trips",
                        "ForeColor=clWindowText", "BackColor=clWindow", "StateIndex=-1"}));
  // The missing file's mark is only shown: its stored state stays. Its folder outside the
  // collection's folder is stored relative to it.
  TBigIniFile ini(FileName);
  // The row shows state 4 while its file is missing, so writing the shown value back would turn
  // this 2 into 4.
  EXPECT_EQ(ini.ReadString("Trips_" + kGoneGuid, "StateIndex", ""), "2");
  EXPECT_EQ(ini.ReadString("Trips_" + kGoneGuid, "Path", ""), "../elsewhere/");
  QStringList widths;
  for (int i = 0; i < 11; ++i) widths << ini.ReadString("Trips_Properties", "Col" + QString::number(i), "");
  EXPECT_EQ(widths.first(), "200");
  // The read falls back to an empty string for an absent key, so a list without one proves that
  // Col0 to Col10 were all written.
  EXPECT_FALSE(widths.contains(""));
}

TEST_F(WindowTest, EntryPathIsStoredAbsoluteWithoutSaveRelative) {
  WriteCollection();
  // Set before Trips is left, since the paths checked below are the ones that write-back stores.
  Form->FOptions.SaveRelative = false;
  Form->LoadCollection(FileName);
  ClickSection("Trips");
  ClickSection("Home");
  TBigIniFile ini(FileName);
  EXPECT_EQ(ini.ReadString("Trips_" + kDuneGuid, "Path", ""), Folder + "pics/");
  EXPECT_EQ(ini.ReadString("Trips_" + kGoneGuid, "Path", ""), Elsewhere);
  // The entry's empty path stands for the collection's folder. It stays empty when stored
  // relative, but here the folder is written out in full. The row is looked up in lvAll because
  // lvContents now shows Home.
  EXPECT_EQ(ini.ReadString("Trips_" + RowNamed(Form->lvAll, "beach.jpg").SubItems.value(12), "Path", ""), Folder);
}

TEST_F(WindowTest, SaveWritesCollectionKeysInOrderAfterTheBlackBoxCopy) {
  WriteCollection();
  Form->LoadCollection(FileName);
  // Trips is shown and left, so it is on disk in its rewritten form before the save. Home stays
  // the shown section, which leaves its write-back to the save itself.
  ClickSection("Trips");
  ClickSection("Home");
  SetUpProperties(*Form, [&](rProperties& p) {
    p.Title = "Trip photos";
    p.Notes = QStringList{"first note"};
  });
  Form->Document().SetTagCloud(QStringList{"sea", "Sky"});
  Form->txtFind->setText("dune");
  Form->Document().NoteEntryChanged();
  // Has to be read after the clicks, which write to the file, and before the save; it is what the
  // BlackBox copy must equal.
  const QByteArray beforeSave = ReadBytes(FileName);

  Form->SaveCollection(FileName);

  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(Form->FBusyDepth, 0);
  const QByteArray file = ReadBytes(FileName);
  const rOptions& o = Form->FOptions;
  EXPECT_EQ(SectionBlock(file, "Sections"), Crlf({"[Sections]", "Count=2", "1=Trips", "2=Home"}) + "\r\n");
  EXPECT_EQ(SectionBlock(file, "TagCloud"), Crlf({"[TagCloud]", "Count=2", "1=sea", "2=Sky"}) + "\r\n");
  // Only the title and the notes were set above. Author, e-mail and website are expected from the
  // options, and empty values still get their key. The notes go to a numbered list in a section of
  // their own.
  EXPECT_EQ(SectionBlock(file, "Properties"),
            Crlf({"[Properties]", "Title=Trip photos", "Author=" + o.Username, "Subject=", "Copyright=", "Tags=",
                  "Category=", "SubCategory=", "EMail=" + o.DefaultEMail, "Website=" + o.DefaultWebsite,
                  "NSFW=0"}) +
                "\r\n");
  EXPECT_EQ(SectionBlock(file, "Properties_Options"),
            Crlf({"[Properties_Options]", "AutoCaption=1", "AutoTag=1", "AutoFeatured=1", "ScanProperties=1",
                  "AutoPublisher=1", "DirScanFrom=" + Folder}) +
                "\r\n");
  EXPECT_EQ(SectionBlock(file, "Properties_Notes"), Crlf({"[Properties_Notes]", "Count=1", "1=first note"}) + "\r\n");
  EXPECT_EQ(SectionBlock(file, "Properties_License"), Crlf({"[Properties_License]", "Count=0"}) + "\r\n");
  // LastSection counts from 0, so Home, the second of the two sections, is stored as 1.
  EXPECT_EQ(SectionBlock(file, "Settings"),
            Crlf({"[Settings]", "SectionWidth=260", "LastFind=dune",
                  "LastSection=1"}) +
                "\r\n");
  // Only the end is compared, because the section's UniqueID is created during the load and has no
  // fixed text.
  EXPECT_TRUE(SectionBlock(file, "Home_Properties").endsWith("\r\nImageIndex=1\r\nStateIndex=-1\r\n\r\n"));
  // The shown section was written back under its name and shown again.
  EXPECT_EQ(Form->FCurrentSection, Node("Home"));
  EXPECT_EQ(TBigIniFile(FileName).ReadString("Home_" + kCatGuid, "Path", ""), "../elsewhere/");
  // The cloud's tags join the global tags in capitals.
  EXPECT_TRUE(Form->FGlobalTags.contains("SKY"));

  // The BlackBox copy holds the file as the save found it on disk, taken before the save's one
  // write: the section written back at the last click is there, the properties are not.
  const QByteArray blackBox = ReadBytes(QDir(o.BlackBoxFolder).filePath("trip.Pictavo"));
  EXPECT_EQ(blackBox, beforeSave);
  EXPECT_TRUE(blackBox.contains("Path=../elsewhere/"));
  EXPECT_FALSE(blackBox.contains("[Properties]"));
  EXPECT_EQ(SectionBlock(blackBox, "Trips"), SectionBlock(file, "Trips"));

  // The backup ZIP holds the saved file under its own name, and nothing else.
  QTemporaryDir unpacked;
  UnzipToFolder(QDir(o.BackupDir).filePath("trip.Pictavo.zip"), unpacked.path());
  // Folders are listed too, so an archive that stored the file with its path would fail here.
  EXPECT_EQ(QDir(unpacked.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"trip.Pictavo"});
  EXPECT_EQ(ReadBytes(unpacked.path() + "/trip.Pictavo"), file);
}

TEST_F(WindowTest, BlackBoxCopyIsTheFileAsItWasWithItsTimeStamp) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->tvSections->setCurrentItem(nullptr);  // nothing to write back first
  // Three days back, so that a copy stamped with the time of the save cannot pass for one that
  // kept the file's own time.
  const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
  {
    // The time can only be set on an open file, and the block closes it again before the save
    // reads it.
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
  }
  const QByteArray before = ReadBytes(FileName);
  const QString blackBox = QDir(Form->FOptions.BlackBoxFolder).filePath("trip.Pictavo");
  // A copy is already in place, so the save has to replace it; QFile::copy, for one, refuses to
  // overwrite.
  WriteBytes(blackBox, "an older copy");

  Form->SaveCollection(FileName);

  EXPECT_EQ(ReadBytes(blackBox), before);
  EXPECT_EQ(QFileInfo(blackBox).lastModified().toSecsSinceEpoch(), stamp.toSecsSinceEpoch());
  // Shows that the save did change the file, so the match with the BlackBox copy above means the
  // copy was taken first.
  EXPECT_NE(ReadBytes(FileName), before);
  EXPECT_EQ(Form->FOptions.LastFile, FileName);
  EXPECT_EQ(Form->FOptions.DefaultDocDir, Folder);
}

TEST_F(WindowTest, SaveWritesAPendingQuickEditorEditFirst) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
  // Selecting the row in code is not a click, so the handler is called directly before the editor
  // is used.
  Form->lvContentsClick();
  Form->QuickEditorPane().Editor().txtCaption->setText("Edited, not yet written");

  Form->SaveCollection(FileName);

  EXPECT_EQ(TBigIniFile(FileName).ReadString("Trips_" + kDuneGuid, "Caption", ""), "Edited, not yet written");
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems.value(5), "Edited, not yet written");
}

TEST_F(WindowTest, AnEmptySectionIsWrittenAsItsListAndColumnWidthsOnly) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->Document().AddSection("Empty");
  QTreeWidgetItem* empty = Node("Empty");
  ClickSection("Empty");
  EXPECT_EQ(Form->FCurrentSection, empty);
  ClickSection("Home");

  const QByteArray file = ReadBytes(FileName);
  EXPECT_EQ(SectionBlock(file, "Empty"), Crlf({"[Empty]", "Count=0"}) + "\r\n");
  // The section was added after the load, which is where sections lacking an identifier get one,
  // so no UniqueID is expected. The widths are read with Home already shown, so this relies on
  // both sections having the same ones.
  QStringList widths = {"[Empty_Properties]"};
  for (int i = 0; i < 11; ++i)
    widths << "Col" + QString::number(i) + "=" + QString::number(Form->lvContents->columnWidth(i));
  EXPECT_EQ(SectionBlock(file, "Empty_Properties"), Crlf(widths) + "\r\n");
}

TEST_F(WindowTest, TheStoredSectionWidthIsKeptBySave) {
  WriteCollection({"[Settings]", "SectionWidth=333", ""});
  Form->LoadCollection(FileName);
  Form->SaveCollection(FileName);
  EXPECT_TRUE(SectionBlock(ReadBytes(FileName), "Settings").startsWith("[Settings]\r\nSectionWidth=333\r\n"));
}

TEST_F(WindowTest, ASectionNamedLikeTheCollectionsOwnDataHoldsNoEntries) {
  // A section's entry list is stored under the section's own name, so these two names collide with
  // the collection's lists. Read as entries, [Sections] would give three rows and [TagCloud] one.
  const QByteArray sections = Crlf({"[Sections]", "Count=3", "1=Alpha", "2=Sections", "3=TagCloud"}) + "\r\n";
  const QByteArray cloud = Crlf({"[TagCloud]", "Count=1", "1=sea"}) + "\r\n";
  WriteBytes(FileName, sections + cloud + Crlf({"[Settings]", "LastSection=1"}));
  Form->LoadCollection(FileName);

  // Both stay visible as sections, but their lists are the collection's, not entries.
  ASSERT_EQ(Form->tvSections->topLevelItemCount(), 3);
  EXPECT_EQ(Form->FCurrentSection, Node("Sections"));
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);
  EXPECT_EQ(Form->lvAll->Items().Count(), 0);
  // Each click leaves one of the two sections, giving it the chance to be written back. With no
  // rows shown, an ordinary write-back would replace its list with "Count=0".
  ClickSection("TagCloud");
  ClickSection("Alpha");

  const QByteArray file = ReadBytes(FileName);
  EXPECT_EQ(SectionBlock(file, "Sections"), sections);
  EXPECT_EQ(SectionBlock(file, "TagCloud"), cloud);
  QStringList names;
  TBigIniFile(FileName).ReadSections(names);
  // Entry sections and column widths are stored under the section's name plus an underscore, so
  // neither may have been created for these two.
  for (const QString& name : names) EXPECT_FALSE(name.startsWith("Sections_") || name.startsWith("TagCloud_")) << name.toStdString();
  // Counting the two borrowed lists would make this 4 instead of 0.
  EXPECT_EQ(Form->hdrCollection->SectionText(1), "0" + Form->FVariant.CollectionTotalSuffix);
}
