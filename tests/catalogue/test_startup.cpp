// Start-up and shut-down of the catalogue window: the settings folder, the settings file's
// bytes, the recent-files list and the global lists.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTextEdit>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <climits>
#include <memory>

#include "catalogue/longcommand.h"
#include "catalogue/mainwindow.h"
#include "shared/bigini.h"
#include "shared/sysutils.h"
#include "support/files.h"
#include "support/modal.h"

namespace {

// The path ends in a slash, so callers append file names to it directly.
QString SettingsFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Hoardex/"; }

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A file that exists, for the path lists.
QString MakeFile(const QString& name) {
  // The recent and favourite lists drop files that do not exist when the window starts, so an
  // entry that is meant to survive needs a real file behind it. Its content does not matter.
  const QString path = qEnvironmentVariable("HOME") + "/files/" + name;
  WriteBytes(path, "x");
  return path;
}

// Replaces the whole settings file, so each key that is not in the text is missing and takes its
// default at the next start.
void WriteSettings(const QByteArray& text) { WriteBytes(SettingsFolder() + "Hoardex.cfg", text); }

// Opens the file anew on each call, so the tests see what has reached the disk and not what a form
// holds in memory.
QStringList ReadList(const QString& list) {
  TBigIniFile ini(SettingsFolder() + "Hoardex.cfg");
  QStringList items;
  ini.ReadNumberedList(list, items);
  return items;
}

void WriteList(const QString& list, const QStringList& items) {
  // Tests call this before a form has started for the first time, when the settings folder may not
  // exist yet.
  QDir().mkpath(SettingsFolder());
  TBigIniFile ini(SettingsFolder() + "Hoardex.cfg");
  ini.WriteNumberedList(list, items);
  ini.UpdateFile();
}

// Only the TEST_P case uses this class and runs for both variants. The plain TEST(Startup, ...)
// cases share just the name and run once, with the image variant.
class Startup : public ::testing::TestWithParam<const Variant*> {};

TEST_P(Startup, FirstStartMakesTheFolderAndWritesOnlyBackupDirAndTheTwoLists) {
  const Variant& v = *GetParam();
  TfrmMain form(v);
  form.FormCreate();

  const QString folder = SettingsFolder();
  EXPECT_TRUE(QDir(folder + "BlackBox").exists());
  EXPECT_TRUE(QDir(folder + "Backups").exists());
  EXPECT_EQ(ReadBytes(folder + v.ScratchPadFileName), QByteArray());
  // The section names come from the variant, so one expression serves both programs. Lines end in
  // CR LF and each section is followed by an empty line. The remaining keys are written only when
  // the window closes.
  const QByteArray expected = "[" + v.OptionsSection.toUtf8() + "]\r\nBackupDir=" +
                              folder.toUtf8() + "Backups/\r\n\r\n[" + v.FavMRUList.toUtf8() +
                              "]\r\nCount=0\r\n\r\n[" + v.MRUList.toUtf8() +
                              "]\r\nCount=0\r\n\r\n";
  EXPECT_EQ(ReadBytes(folder + "Hoardex.cfg"), expected);

  // Every key took its default.
  const QString personal = GetShellFolder("Personal");
  // These values are checked in the form, because apart from BackupDir the file just compared does
  // not hold them.
  EXPECT_EQ(form.FOptions.SettingsFile, folder + "Hoardex.cfg");
  EXPECT_EQ(form.FOptions.BackupDir, folder + "Backups/");
  EXPECT_EQ(form.FOptions.GlobalTagsFile, folder + "GlobalTags.txt");
  EXPECT_EQ(form.FOptions.Username, GetLoginName());
  EXPECT_TRUE(form.FOptions.DefaultEMail.startsWith(GetLoginName() + "@"));
  EXPECT_TRUE(form.FOptions.SaveRelative);
  EXPECT_EQ(form.FOptions.ScanProperties, v.ScanPropertiesDefault);
  EXPECT_EQ(form.action("actScanProperties")->isChecked(), v.ScanPropertiesDefault);
  EXPECT_TRUE(form.FOptions.EnableAutoSave);
  EXPECT_EQ(form.FOptions.AutoSaveInterval, 5);
  EXPECT_TRUE(form.tmrAutoSave->isActive());
  // The default of 5 minutes is 5 * 60000 = 300000 milliseconds.
  EXPECT_EQ(form.tmrAutoSave->interval(), 300000);
  EXPECT_EQ(form.FOptions.DefaultDocDir, personal);
  EXPECT_EQ(form.FLastImportDir, personal);
  EXPECT_TRUE(form.FOptions.LastFile.isEmpty());
  EXPECT_EQ(form.QEditHeight(), 220);
  EXPECT_EQ(form.ProjectPaneWidth(), 340);
  for (QWidget* pane : {form.pnlProject, form.pnlQEdit, form.pnlFind}) EXPECT_FALSE(pane->isHidden());
  EXPECT_TRUE(form.action("actSettingsToggleAutoFilter")->isChecked());
  EXPECT_TRUE(form.action("actSettingsToggleQFind")->isChecked());
}

// The caption becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so the captions must differ and contain nothing
// else.
INSTANTIATE_TEST_SUITE_P(BothPrograms, Startup, ::testing::Values(&kImageVariant, &kMovieVariant),
                         [](const auto& info) { return info.param->FormCaption.toStdString(); });

TEST(Startup, CloseWritesEveryKeyInItsOrder) {
  {
    TfrmMain form(kImageVariant);
    form.FormCreate();
    form.FormClose();
  }
  const QByteArray folder = SettingsFolder().toUtf8();
  const QByteArray personal = GetShellFolder("Personal").toUtf8();
  const QByteArray login = GetLoginName().toUtf8();
  // The comparison is byte for byte, so adding, renaming or moving a key means changing this text.
  // BackupDir and the two lists stand before the Defaults section because the first start has
  // already written them; closing fills in the other keys and adds the later sections after them.
  const QByteArray expected =
      "[pvOptions]\r\nBackupDir=" + folder + "Backups/\r\nLastFile=\r\nAutoRebuildFilter=1\r\n"
      "ProjectPane=1\r\nQEditPane=1\r\nFindPane=1\r\nLoadPreview=1\r\nEnableSectionTidy=1\r\n"
      "QEdit_Height=220\r\nProjectPane_Width=340\r\nEnableAutoSave=1\r\nAutoSaveInterval=5\r\n"
      "LastDocDir=" + personal + "\r\nFLastImportDir=" + personal + "\r\n\r\n"
      "[PictavoFavMRU]\r\nCount=0\r\n\r\n[PictavoMRU]\r\nCount=0\r\n\r\n"
      "[Defaults]\r\nUsername=" + login + "\r\nDefaultEMail=" + login +
      "@your-mail-server.example\r\nDefaultWebsite=https://www.your-mail-server.example\r\n\r\n"
      "[Options]\r\nSaveRelative=1\r\n\r\n"
      "[Scan]\r\nAutoCaption=1\r\nAutoTag=1\r\nAutoFeatured=1\r\nAutoPublisher=1\r\n"
      "ScanProperties=1\r\n\r\n";
  EXPECT_EQ(ReadBytes(SettingsFolder() + "Hoardex.cfg"), expected);
}

TEST(Startup, SettingsSurviveCloseAndTheNextStart) {
  const QString recent = MakeFile("recent.Pictavo");
  const QString favourite = MakeFile("favourite.Pictavo");
  {
    TfrmMain form(kImageVariant);
    form.FormCreate();
    // The values set from here on differ from the defaults, so a key that is not written or not
    // read back shows up as its default in the second form. AutoTag is left alone and must still
    // be on afterwards.
    form.FOptions.Username = "Ann";
    form.FOptions.DefaultEMail = "ann@example.org";
    form.FOptions.DefaultWebsite = "https://example.org";
    form.FOptions.LastFile = recent;
    // Entered without a closing slash, this folder comes back as "/srv/backups/", and the import
    // folder below gains its slash in the same way.
    form.FOptions.BackupDir = "/srv/backups";
    form.FOptions.AutoCaption = false;
    form.FOptions.AutoPublisher = false;
    form.FOptions.ScanProperties = false;
    form.FOptions.EnableSectionTidy = false;
    form.FOptions.EnableAutoSave = false;
    form.FOptions.AutoSaveInterval = 12;
    form.FLastImportDir = "/srv/import";
    // Each of these four settings is on after a first start, so a single trigger switches it off.
    form.action("actSettingsToggleRelative")->trigger();
    form.action("actSettingsTogglePreview")->trigger();
    form.action("actSettingsToggleAutoFilter")->trigger();
    form.action("actSettingsToggleQFind")->trigger();
    form.SetQEditHeight(300);
    form.SetProjectPaneWidth(410);
    form.AddToRecentFiles(recent);
    // The favourite is written straight into the settings file while the window is open. FormClose
    // must leave it there, although the form itself was never told about it.
    WriteList("PictavoFavMRU", {favourite});
    form.FormClose();
  }
  // The first form has been destroyed by now, so whatever this one shows can only come from the
  // settings folder.
  TfrmMain form(kImageVariant);
  form.FormCreate();
  EXPECT_EQ(form.FOptions.Username, "Ann");
  EXPECT_EQ(form.FOptions.DefaultEMail, "ann@example.org");
  EXPECT_EQ(form.FOptions.DefaultWebsite, "https://example.org");
  EXPECT_EQ(form.FOptions.LastFile, recent);
  EXPECT_EQ(form.FOptions.BackupDir, "/srv/backups/");
  EXPECT_FALSE(form.FOptions.AutoCaption);
  EXPECT_TRUE(form.FOptions.AutoTag);
  EXPECT_FALSE(form.FOptions.AutoPublisher);
  EXPECT_FALSE(form.FOptions.ScanProperties);
  EXPECT_FALSE(form.action("actScanProperties")->isChecked());
  EXPECT_FALSE(form.FOptions.EnableSectionTidy);
  EXPECT_FALSE(form.FOptions.EnableAutoSave);
  EXPECT_EQ(form.FOptions.AutoSaveInterval, 12);
  // The interval is restored even though automatic saving is switched off: 12 minutes give 720000
  // milliseconds.
  EXPECT_EQ(form.tmrAutoSave->interval(), 12 * 60000);
  EXPECT_EQ(form.FLastImportDir, "/srv/import/");
  EXPECT_FALSE(form.FOptions.SaveRelative);
  EXPECT_FALSE(form.action("actSettingsToggleRelative")->isChecked());
  EXPECT_FALSE(form.FOptions.LoadPreview);
  EXPECT_FALSE(form.action("actSettingsTogglePreview")->isChecked());
  EXPECT_FALSE(form.action("actSettingsToggleAutoFilter")->isChecked());
  EXPECT_TRUE(form.pnlFind->isHidden());
  EXPECT_FALSE(form.action("actSettingsToggleQFind")->isChecked());
  EXPECT_FALSE(form.pnlQEdit->isHidden());
  EXPECT_EQ(form.QEditHeight(), 300);
  EXPECT_EQ(form.ProjectPaneWidth(), 410);
  EXPECT_EQ(ReadList("PictavoMRU"), QStringList{recent});
  EXPECT_EQ(ReadList("PictavoFavMRU"), QStringList{favourite});
}

TEST(Startup, LastFileIsTheStoredPathNotTheKeyName) {
  WriteSettings("[pvOptions]\r\nLastFile=/data/holiday.Pictavo\r\n");
  TfrmMain form(kImageVariant);
  form.FormCreate();
  // The test never creates this file. Unlike the entries of the recent and favourite lists, the
  // last file is kept as stored without having to exist.
  EXPECT_EQ(form.FOptions.LastFile, "/data/holiday.Pictavo");
}

TEST(Startup, PaneSizesAndAutoSaveIntervalAreKeptSane) {
  // Zero and negative minutes must leave the timer stopped. 7 minutes give 420000 ms. 100000000
  // minutes would be 6000000000000 ms, far above the 2147483647 an int can hold, so the interval
  // has to stop at INT_MAX instead of wrapping round.
  const struct {
    const char* interval;
    bool active;
    int ms;
  } cases[] = {
      {"0", false, 0},
      {"-3", false, 0},
      {"7", true, 7 * 60000},
      {"100000000", true, INT_MAX},  // minutes whose milliseconds overflow 32 bits
  };
  for (const auto& c : cases) {
    WriteSettings("[pvOptions]\r\nAutoSaveInterval=" + QByteArray(c.interval) +
                  "\r\nQEdit_Height=100\r\n");
    TfrmMain form(kImageVariant);
    form.FormCreate();
    EXPECT_EQ(form.tmrAutoSave->isActive(), c.active) << c.interval;
    // The ms column counts only for a running timer; the interval of a stopped one is not
    // compared.
    if (c.active) {
      EXPECT_EQ(form.tmrAutoSave->interval(), c.ms) << c.interval;
    }
    // The stored height of 100 is below the pane's minimum, so it is raised to 220.
    EXPECT_EQ(form.QEditHeight(), 220);
    EXPECT_GE(form.pnlQEdit->minimumHeight(), 220);
  }
}

TEST(Startup, PathListsLoseMissingFilesAtStartAndTheScratchPadIsKept) {
  const QString kept = MakeFile("kept.Pictavo");
  // The existing file stands between two missing ones, so entries before and after it have to be
  // removed without losing it.
  WriteList("PictavoMRU", {"/gone/a.Pictavo", kept, "/gone/b.Pictavo"});
  WriteList("PictavoFavMRU", {"/gone/c.Pictavo", kept});
  WriteBytes(SettingsFolder() + "Scratchpad.txt", "/pics/one.jpg\r\n/pics/two.jpg\r\n");
  TfrmMain form(kImageVariant);
  form.FormCreate();
  // The form has not been closed yet, so the shortened lists must already have been written to the
  // file during the start.
  EXPECT_EQ(ReadList("PictavoMRU"), QStringList{kept});
  EXPECT_EQ(ReadList("PictavoFavMRU"), QStringList{kept});
  // The scratch pad's paths do not exist either, but it is not a list that gets pruned: both lines
  // are loaded and its file keeps the same bytes.
  EXPECT_EQ(form.FScratchPad, (QStringList{"/pics/one.jpg", "/pics/two.jpg"}));
  EXPECT_EQ(ReadBytes(SettingsFolder() + "Scratchpad.txt"), "/pics/one.jpg\r\n/pics/two.jpg\r\n");
}

// Reads the name from the file on each call, which lets the closing tests tell whether the
// settings have been written yet.
QString StoredUsername() {
  TBigIniFile ini(SettingsFolder() + "Hoardex.cfg");
  return ini.ReadString("Defaults", "Username", "");
}

TEST(Closing, TheExitCommandClosesTheWindowAndWritesTheSettings) {
  TfrmMain form(kImageVariant);
  form.FormCreate();
  form.FOptions.Username = "Closing Ann";
  form.show();
  form.action("actApplicationExit")->trigger();
  // Lets anything the command has left in the event queue run before the window is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(StoredUsername(), "Closing Ann");
}

TEST(Closing, IsRefusedWhileACommandRuns) {
  TfrmMain form(kImageVariant);
  form.FormCreate();
  form.FOptions.Username = "Busy Ann";
  // The window has to be shown first, or isVisible() would be false whether or not the close was
  // refused.
  form.show();
  {
    // The command counts as running for as long as this object lives. The end of the block
    // finishes it, so the second close() is allowed.
    TLongCommand running(form);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
  }
  // A refused close must not write the settings either; the name reaches the file only with the
  // close that succeeds.
  EXPECT_NE(StoredUsername(), "Busy Ann");
  EXPECT_TRUE(form.close());
  EXPECT_EQ(StoredUsername(), "Busy Ann");
}

TEST(Closing, AModifiedCollectionIsOfferedAndAFailedSaveKeepsTheWindowOpen) {
  TfrmMain form(kImageVariant);
  form.FormCreate();
  form.show();
  // A collection whose folder has gone: saving it fails.
  form.Document().SetFileName(qEnvironmentVariable("HOME") + "/gone/holiday.Pictavo");
  // Marks the collection as modified without editing an entry, which is what makes close() ask.
  form.Document().NoteEntryChanged();

  QString question, warningTitle;
  std::unique_ptr<testsupport::ModalAnswer> warning;
  testsupport::ModalAnswer ask([&](QWidget* box) {
    question = box->findChild<QTextEdit*>("Memo1")->toPlainText();
    // The second answer is set up inside the first one, before the button is clicked, because the
    // click starts the save and the warning appears while that is still going on. It is held
    // outside the handler so that it can be checked after close() has returned.
    warning = std::make_unique<testsupport::ModalAnswer>([&](QWidget* shown) {
      warningTitle = shown->windowTitle();
      testsupport::closeByIcon(shown);
    });
    testsupport::clickButton(box, "BitBtn1");
  });
  EXPECT_FALSE(form.close());
  EXPECT_EQ(question, "File has been modified, save first?");
  // The pointer is still null if the question never appeared, so it is tested before it is used.
  ASSERT_TRUE(warning && warning->answered());
  EXPECT_EQ(warningTitle, "Hoardex :: Pictavo");
  EXPECT_TRUE(form.isVisible());

  // Declining the offer closes the window.
  testsupport::ModalAnswer decline([](QWidget* box) { testsupport::clickButton(box, "BitBtn2"); });
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(decline.answered());
}

// Without FormCreate the form has never read the settings, so closing it must not put its unread
// values into the file.
TEST(Startup, CloseWithoutStartWritesNothing) {
  TfrmMain form(kImageVariant);
  form.FormClose();
  EXPECT_FALSE(QFile::exists(SettingsFolder() + "Hoardex.cfg"));
  EXPECT_FALSE(QFile::exists(SettingsFolder() + "GlobalTags.txt"));
}

TEST(RecentFiles, GrowsToThirtyOneAndIsCutToThirty) {
  // The list is cut only when it grows past 31. With 30 entries the new one makes 31, which stays;
  // with 31 it makes 32, which is cut back to 30.
  const struct {
    int before;
    int after;
  } cases[] = {{0, 1}, {29, 30}, {30, 31}, {31, 30}};
  for (const auto& c : cases) {
    QStringList list;
    // Each old entry is a real file, since FormCreate would otherwise drop it and the list would
    // be shorter than the case says.
    for (int i = 0; i < c.before; ++i) list << MakeFile(QString("old%1.Pictavo").arg(i));
    WriteList("PictavoMRU", list);
    TfrmMain form(kImageVariant);
    form.FormCreate();
    const QString added = MakeFile("new.Pictavo");
    form.AddToRecentFiles(added);
    const QStringList now = ReadList("PictavoMRU");
    ASSERT_EQ(now.size(), c.after) << c.before;
    EXPECT_EQ(now.first(), added);
    // With an empty list before, the added file is the only entry and there is no second one to
    // compare.
    if (c.before > 0) {
      EXPECT_EQ(now[1], list[0]);
    }
  }
}

TEST(RecentFiles, KnownFileMovesToTheTopAndMissingOnesStayOut) {
  const QString a = MakeFile("a.Pictavo");
  const QString b = MakeFile("b.Pictavo");
  const QString upper = MakeFile("A.Pictavo");  // another file on this system
  // The start removes the missing middle entry, so the list is a, b by the time the first file is
  // added.
  WriteList("PictavoMRU", {a, "/gone/x.Pictavo", b});
  TfrmMain form(kImageVariant);
  form.FormCreate();

  // b is already in the list, so it moves to the front and is not entered twice.
  form.AddToRecentFiles(b);
  EXPECT_EQ(ReadList("PictavoMRU"), (QStringList{b, a}));
  form.AddToRecentFiles("/not/yet/saved.Pictavo");
  EXPECT_EQ(ReadList("PictavoMRU"), (QStringList{b, a}));
  // The path differs from a's only in its capital letter and still gets an entry of its own, so
  // the list compares paths by exact case.
  form.AddToRecentFiles(upper);
  EXPECT_EQ(ReadList("PictavoMRU"), (QStringList{upper, b, a}));
}

TEST(GlobalLists, AreNormalisedWhenSaved) {
  const QString folder = SettingsFolder();
  // The lists contain entries that differ only in case or in surrounding blanks, which must merge
  // into one, and Keywords.txt has nothing but an empty line, which must leave an empty file.
  WriteBytes(folder + "GlobalTags.txt", "nature\r\n  NATURE \r\n\r\ncaf\xc3\xa9\r\nsky\t\r\n");
  WriteBytes(folder + "Publishers.txt", "Acme Press\r\nACME press\r\n Beta \r\n");
  WriteBytes(folder + "Featured.txt", "Anna\r\nanna\r\n");
  WriteBytes(folder + "Keywords.txt", "\r\n");
  TfrmMain form(kImageVariant);
  form.FormCreate();
  // Loading does not tidy the list: the box first offers all three lines, including both spellings
  // of Acme Press. Only saving reduces it to two.
  EXPECT_EQ(form.txtPublisher->count(), 3);

  form.SaveGlobalLists();
  // Tags: capitals (a to z only), no blanks around, no empty line, the first spelling kept.
  EXPECT_EQ(ReadBytes(folder + "GlobalTags.txt"), "NATURE\r\nCAF\xc3\xa9\r\nSKY\r\n");
  EXPECT_EQ(ReadBytes(folder + "Publishers.txt"), "Acme Press\r\nBeta\r\n");
  EXPECT_EQ(ReadBytes(folder + "Featured.txt"), "Anna\r\n");
  EXPECT_EQ(ReadBytes(folder + "Keywords.txt"), "");
  // Saving also refills the boxes, so they match the files again without a restart.
  EXPECT_EQ(form.txtPublisher->count(), 2);
  EXPECT_EQ(form.txtPublisher->itemText(0), "Acme Press");
  // The subject box is filled from Featured.txt, which is why Anna appears here.
  EXPECT_EQ(form.txtSubject->itemText(0), "Anna");
}

}  // namespace
