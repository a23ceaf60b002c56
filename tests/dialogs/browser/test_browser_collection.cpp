// The browser on a collection: sources, the kept position, bookmarks, the scratch pad, the
// slide show and its interval.
#include "browser_fixture.h"
#include "support/files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "collection/bookmarks.h"
#include "dialogs/browser/dlgtimer.h"
#include "shared/bigini.h"
#include "widgets/fitimage.h"

namespace {

// Opens the file anew, so a test compares what reached the disk and not what the browser holds in
// memory.
QStringList Bookmarks(const QString& file) {
  TBigIniFile ini(file);
  return ReadBookmarks(ini);
}

// Rows 0 and 1 are the bookmarks and the scratch pad; the sections follow from row 2 in the order
// given to OpenCollection. With Cats and Dogs, Cats is row 2 and Dogs is row 3.
void ClickSource(TfrmBrowser* b, int row) {
  testsupport::clickRow(b, "lbSections", row);
}

}  // namespace

class BrowserCollection : public BrowserTest {
 protected:
  void SetUp() override {
    for (const char* name : {"cats/a.png", "cats/b.png", "cats/c.png", "dogs/d.png", "dogs/e.png"}) Picture(name);
  }
  // The extra text is raw ini lines. Tests use it to plant a [Browser] position or a [Bookmarks]
  // list before the browser first reads the file.
  QString TwoSections(const QByteArray& extra = {}) {
    return Collection({{"Cats", {"cats/a.png", "cats/b.png", "cats/c.png"}}, {"Dogs", {"dogs/d.png", "dogs/e.png"}}},
                      extra);
  }
};

// The file has no [Browser] section, so there is no saved row to return to and the browser starts
// at row 0. The one bookmark keeps that first load free of the empty-source warning.
TEST_F(BrowserCollection, ANeverBrowsedCollectionOpensOnItsBookmarks) {
  TWarningWatch warnings;
  TfrmBrowser* b = OpenCollection(TwoSections("[Bookmarks]\r\nCount=1\r\n1=dogs/e.png\r\n"), {"Cats", "Dogs"});
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbSections")->currentRow(), 0);
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbContents")->count(), 1);
  EXPECT_EQ(b->CurrentFile(), Path("dogs/e.png"));
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Loaded Bookmarks into Browser");
  EXPECT_TRUE(warnings.Messages.isEmpty());
}

TEST_F(BrowserCollection, EmptySourcesWarnAndLeaveNoCurrentRow) {
  TWarningWatch warnings;
  TfrmBrowser* b =
      OpenCollection(Collection({{"Cats", {"cats/a.png", "cats/b.png"}}, {"Empty", {}}}), {"Cats", "Empty"});
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Loaded Bookmarks into Browser");
  ClickSource(b, 2);
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Loaded [Cats] Section into Browser");
  // Moves off the first picture, so the later check for -1 cannot pass on a row that was merely
  // left at its start.
  testsupport::child<QAction>(b, "actNext")->trigger();
  ClickSource(b, 1);
  ClickSource(b, 3);
  // One warning for each empty source, in the order they were loaded: the bookmarks on opening,
  // then rows 1 and 3.
  EXPECT_EQ(warnings.Messages,
            (QStringList{"Bookmark section is empty!", "The Scratch Pad is Empty!", "That Section is Empty!"}));
  EXPECT_EQ(b->CurrentIndex(), -1);
  EXPECT_TRUE(testsupport::child<TFitImage>(b, "imgBrowser")->Picture().isNull());
  // Nothing is left naming the picture of the section shown before.
  EXPECT_EQ(Caption(), QString());
  const auto* bar = testsupport::child<QProgressBar>(b, "pbar");
  EXPECT_EQ(bar->value(), bar->minimum());
  // With no current row the commands on the picture do nothing.
  const QByteArray before = testsupport::ReadBytes(Path("c.ini"));
  testsupport::triggerAnyway(b, "actFavAdd");
  testsupport::triggerAnyway(b, "actWallCentered");
  testsupport::triggerAnyway(b, "actToolsExternalViewer");
  EXPECT_EQ(testsupport::ReadBytes(Path("c.ini")), before);
  // Still the three from the sources: the commands neither wrote to the collection nor raised a
  // box of their own.
  EXPECT_EQ(warnings.Messages.size(), 3);
}

TEST_F(BrowserCollection, SteppingKeepsThePositionInMemoryAndCloseWritesIt) {
  // SectionIndex counts the two fixed rows, so 2 is Cats, and Index=1 is its second picture,
  // b.png.
  const QString file = TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=1\r\nTimer=4000\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbSections")->currentRow(), 2);
  EXPECT_EQ(b->CurrentIndex(), 1) << "the saved picture was not restored";
  EXPECT_EQ(b->CurrentFile(), Path("cats/b.png"));
  EXPECT_EQ(testsupport::child<QTimer>(b, "tmrSlideShow")->interval(), 4000);
  // Opening may write on its own account, so only the writes after this point are counted.
  const int afterOpening = b->Position().Writes();
  // Each round goes to rows 0, 1 and 2, so the loop ends on row 2 after 120 commands. A write for
  // each picture shown would stand out clearly in the counter.
  for (int i = 0; i < 40; ++i) {
    testsupport::child<QAction>(b, "actNavFirst")->trigger();
    testsupport::child<QAction>(b, "actNext")->trigger();
    testsupport::child<QAction>(b, "actNext")->trigger();
  }
  EXPECT_EQ(b->Position().Writes() - afterOpening, 0) << "showing a picture wrote the file";
  // The new position is held back until something saves it; here that is the close below, after
  // which Index reads 2.
  EXPECT_TRUE(b->Position().Pending());
  b->close();
  TBigIniFile ini(file);
  // The default of -9 is no position the browser uses, so a key that was never written fails the
  // check and cannot pass for a real row.
  EXPECT_EQ(ini.ReadInteger("Browser", "Index", -9), 2);
  EXPECT_EQ(ini.ReadInteger("Browser", "SectionIndex", -9), 2);
  EXPECT_EQ(ini.ReadInteger("Browser", "Timer", -9), 4000);
}

TEST_F(BrowserCollection, ChangingTheSourceWritesThePosition) {
  TWarningWatch warnings;
  const QString file = TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  // Leaves row 1 current in Cats. The Index of 0 read below must therefore belong to the new
  // source and not be carried over from the old one.
  testsupport::child<QAction>(b, "actNext")->trigger();
  ClickSource(b, 3);
  // The browser is still open here, so the values can only have been written by the change of
  // source, not by a close.
  TBigIniFile ini(file);
  EXPECT_EQ(ini.ReadInteger("Browser", "SectionIndex", -9), 3);
  EXPECT_EQ(ini.ReadInteger("Browser", "Index", -9), 0);
}

// A source chosen with the keys is loaded as a clicked one is: the pictures shown, the position
// kept and the source handed back are always those of the source selected.
TEST_F(BrowserCollection, ASourceChosenWithTheKeysIsLoaded) {
  TWarningWatch warnings;
  const QString file = TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  auto* sources = testsupport::child<QListWidget>(b, "lbSections");
  ASSERT_EQ(sources->currentRow(), 2);
  sources->setFocus();
  // One key press takes the selection from Cats to Dogs, and the load must follow without a click.
  QTest::keyClick(sources, Qt::Key_Down);
  EXPECT_EQ(sources->currentRow(), 3);
  EXPECT_EQ(b->CurrentFile(), Path("dogs/d.png"));
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Loaded [Dogs] Section into Browser");
  QTest::keyClick(sources, Qt::Key_Up);
  EXPECT_EQ(b->CurrentFile(), Path("cats/a.png"));
  // A click on the source already selected loads it again, and only once.
  testsupport::child<QAction>(b, "actNext")->trigger();
  // The step just before left row 1 current, so a return to row 0 proves the section was loaded
  // again. The selection does not change with this click, so a load tied only to a change of row
  // would miss it.
  const QRect row = sources->visualItemRect(sources->item(2));
  QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(b->CurrentIndex(), 0);
  EXPECT_EQ(b->CurrentFile(), Path("cats/a.png"));
  // A click on another source loads that one once: an empty source warns once.
  const QRect empty = sources->visualItemRect(sources->item(1));
  // This click both changes the current row and counts as a click. If each of the two loaded the
  // source, the empty scratch pad would warn twice.
  QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, empty.center());
  EXPECT_EQ(warnings.Messages, QStringList{"The Scratch Pad is Empty!"});
  EXPECT_EQ(b->ChosenSource(), "<Scratch Pad>");
}

TEST_F(BrowserCollection, ASavedSourceRowThatNoLongerExistsOpensOnTheBookmarks) {
  TWarningWatch warnings;
  // With two sections the rows run from 0 to 3, so the saved 9 lies past the end. The bookmarks
  // are empty here, and their warning shows that they were really loaded and not just selected.
  TfrmBrowser* b = OpenCollection(TwoSections("[Browser]\r\nSectionIndex=9\r\nIndex=1\r\n"), {"Cats", "Dogs"});
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbSections")->currentRow(), 0);
  EXPECT_EQ(warnings.Messages, QStringList{"Bookmark section is empty!"});
}

TEST_F(BrowserCollection, BookmarksAreRelativeSortedAndKeptOnce) {
  Picture("Zebra.png");
  Picture("b.png");
  Picture("sibling/x.png");
  // The collection lies one folder below the pictures, so each bookmark has to be stored with a
  // leading "../" to stay relative to the collection's own folder.
  const QString file = Path("home/c.ini");
  testsupport::WriteBytes(file, "[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  const QStringList rows{"../Zebra.png", "../b.png", "../sibling/x.png"};
  {
    // The block ends before the browser opens, and UpdateFile has put the entries on disk by then.
    // The browser reads the file through its own object, so entries left in memory here would not
    // reach it.
    TBigIniFile ini(file);
    ini.WriteNumberedList("Pics", {"K0", "K1", "K2"});
    for (int i = 0; i < 3; ++i) {
      ini.WriteString(QString("Pics_K%1").arg(i), "Path", QFileInfo(rows[i]).path());
      ini.WriteString(QString("Pics_K%1").arg(i), "Filename", QFileInfo(rows[i]).fileName());
    }
    ini.UpdateFile();
  }
  TfrmBrowser* b = OpenCollection(file, {"Pics"});
  testsupport::triggerAnyway(b, "actFavAdd");
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Bookmarked [../Zebra.png]");
  // The same picture a second time; the list read back below must still hold it once.
  testsupport::triggerAnyway(b, "actFavAdd");
  testsupport::child<QAction>(b, "actNext")->trigger();
  testsupport::triggerAnyway(b, "actFavAdd");
  testsupport::child<QAction>(b, "actNext")->trigger();
  testsupport::triggerAnyway(b, "actFavAdd");
  // The order is neither that of adding nor plain byte order: Zebra was added first, and its
  // capital Z would sort before the small letters. Ignoring case gives b, sibling, Zebra.
  EXPECT_EQ(Bookmarks(file), (QStringList{"../b.png", "../sibling/x.png", "../Zebra.png"}));
  // Removing while the bookmarks are the source reloads them at once.
  TWarningWatch warnings;
  ClickSource(b, 0);
  ASSERT_EQ(testsupport::child<QListWidget>(b, "lbContents")->count(), 3);
  // The list shows the full path with the "../" resolved, although the file stores the relative
  // form.
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbContents")->item(2)->text(), Path("Zebra.png"));
  // Loading the bookmarks made the first row current, so "../b.png" is the one that goes and the
  // other two keep their order.
  testsupport::triggerAnyway(b, "actFavDelete");
  EXPECT_EQ(Bookmarks(file), (QStringList{"../sibling/x.png", "../Zebra.png"}));
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbContents")->count(), 2);
  EXPECT_TRUE(warnings.Messages.isEmpty());
}

TEST_F(BrowserCollection, AMissingBookmarkCanStillBeRemoved) {
  TWarningWatch warnings;
  const QString file = TwoSections("[Bookmarks]\r\nCount=2\r\n1=cats/a.png\r\n2=gone.png\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(Caption(), "gone.png  - Missing! - [2/2]");
  // The row stays current while CurrentFile is empty. Commands that need a real file stop there,
  // but removing a bookmark has to go by the row, or a dead entry could never be taken out.
  EXPECT_TRUE(b->CurrentFile().isEmpty()) << "the scratch pad would get the picture shown before";
  testsupport::triggerAnyway(b, "actScratchAdd");
  EXPECT_TRUE(FHost.Added.isEmpty());
  testsupport::triggerAnyway(b, "actFavDelete");
  EXPECT_EQ(Bookmarks(file), QStringList{"cats/a.png"});
  // Only the step onto the missing row warned; the scratch pad command and the removal added no
  // message.
  EXPECT_EQ(warnings.Messages, QStringList{"gone.png\nFile Doesn't Exist!"});
}

// Another program moved the collection away while the browser was open: no write of the browser
// makes a file of its own few keys where the collection was, and each says so once.
TEST_F(BrowserCollection, ACollectionMovedAwayWhileBrowsingIsNotMadeAgain) {
  TWarningWatch warnings;
  const QString file = TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  const QByteArray before = testsupport::ReadBytes(file);
  ASSERT_TRUE(QFile::rename(file, Path("moved.ini")));
  // The step changes the position in memory only, so it gives the close below something to write
  // without a warning of its own.
  testsupport::child<QAction>(b, "actNext")->trigger();
  testsupport::child<QAction>(b, "actFavAdd")->trigger();
  b->close();
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_EQ(testsupport::ReadBytes(Path("moved.ini")), before);
  const QString gone = "\"" + file + "\" is no longer there; it was not made again.";
  // One warning comes from the bookmark command and one from saving the position on close, which
  // are the two attempts to write.
  EXPECT_EQ(warnings.Messages, QStringList({gone, gone}));
}

// A picture put in the collection's place is not taken for a collection without sources, and
// the position is not written into it.
TEST_F(BrowserCollection, AFileThatIsNoLongerACollectionIsLeftAsItIs) {
  TWarningWatch warnings;
  const QString file = TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  // The length of 33 is passed because the data holds zero bytes, and without it the array would
  // end at the first one. The tail reads like an empty [Dogs] section, so a reader that ignored
  // the start of the file would report an empty source.
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[Dogs]\r\nCount=0\r\n", 33);
  testsupport::WriteBytes(file, picture);
  testsupport::child<QAction>(b, "actNext")->trigger();
  ClickSource(b, 3);
  EXPECT_EQ(testsupport::ReadBytes(file), picture);
  // A single message, and not "That Section is Empty!": the file is recognised as no collection
  // before its section text is believed.
  EXPECT_EQ(warnings.Messages,
            QStringList{"\"" + file + "\" is no longer a collection file; it was left as it is."});
}

TEST_F(BrowserCollection, ScratchPadCommandsGoToTheHostExceptOnTheScratchPadItself) {
  TWarningWatch warnings;
  // The host's list is filled by hand, since the fake only records what is added and does not
  // change Pad. One entry is enough for the scratch pad to load without a warning.
  FHost.Pad = {Path("dogs/d.png")};
  TfrmBrowser* b = OpenCollection(TwoSections("[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n"), {"Cats", "Dogs"});
  testsupport::child<QAction>(b, "actScratchAdd")->trigger();
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Added [a.png] to Scratch Pad!");
  testsupport::child<QAction>(b, "actScratchRemove")->trigger();
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Removed [a.png] to Scratch Pad!");
  ClickSource(b, 1);
  EXPECT_EQ(testsupport::child<QStatusBar>(b, "sbar")->currentMessage(), "Loaded Scratch Pad into Browser");
  // The scratch pad is now the source and dogs/d.png is current. Both lists checked below still
  // hold only cats/a.png, so neither of these two commands reached the host.
  testsupport::child<QAction>(b, "actScratchAdd")->trigger();
  testsupport::child<QAction>(b, "actScratchRemove")->trigger();
  EXPECT_EQ(FHost.Added, QStringList{Path("cats/a.png")});
  EXPECT_EQ(FHost.Removed, QStringList{Path("cats/a.png")});
  testsupport::child<QAction>(b, "actScratchManager")->trigger();
  EXPECT_EQ(FHost.Managed, 1);
}

TEST_F(BrowserCollection, TheSlideShowGoesOnWithTheNextSourceAndWrapsToTheBookmarks) {
  TWarningWatch warnings;
  // Starts on the last picture of the last source, so the very first tick has to wrap round. Every
  // source holds at least one picture, which keeps warnings out of the way.
  const QString file = TwoSections("[Bookmarks]\r\nCount=1\r\n1=cats/c.png\r\n[Browser]\r\nSectionIndex=3\r\nIndex=1\r\n");
  FHost.Pad = {Path("dogs/d.png")};
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  testsupport::child<QAction>(b, "actOptionsSlideShow")->trigger();
  EXPECT_TRUE(testsupport::child<QTimer>(b, "tmrSlideShow")->isActive());
  const struct {
    int source, row;
  } steps[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
  for (const auto& s : steps) {
    testsupport::fireTimer(b, "tmrSlideShow");
    EXPECT_EQ(testsupport::child<QListWidget>(b, "lbSections")->currentRow(), s.source);
    EXPECT_EQ(b->CurrentIndex(), s.row);
  }
  EXPECT_TRUE(testsupport::child<QTimer>(b, "tmrSlideShow")->isActive()) << "a show stopped the slide show for good";
  testsupport::child<QAction>(b, "actOptionsSlideShow")->trigger();
  EXPECT_FALSE(testsupport::child<QTimer>(b, "tmrSlideShow")->isActive());
  EXPECT_TRUE(warnings.Messages.isEmpty());
}

TEST_F(BrowserCollection, TheTimerDialogWritesTheIntervalOnOkAndCancel) {
  const QString file = TwoSections("[Browser]\r\nTimer=500\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Cats", "Dogs"});
  EXPECT_EQ(testsupport::child<QTimer>(b, "tmrSlideShow")->interval(), 500) << "a short stored interval runs as stored";
  // Runs the dialog once and returns the label as it stood on opening, so each call also shows
  // which interval the dialog was given.
  const auto setTimer = [&](int value, bool ok) {
    QString shown;
    // The answer has to be in place before the command is triggered, because the dialog is modal
    // and holds the command until it is closed. An ASSERT inside leaves only this callback, not
    // the test.
    testsupport::ModalAnswer answer([&](QWidget* w) {
      auto* dialog = qobject_cast<TfrmDLGTimer*>(w);
      ASSERT_TRUE(dialog);
      auto* stTimer = dialog->findChild<QLabel*>("stTimer");
      auto* sbTimer = dialog->findChild<QScrollBar*>("sbTimer");
      ASSERT_TRUE(stTimer && sbTimer);
      shown = stTimer->text();
      // The bar is moved on the Cancel path too; otherwise a cancelled dialog would have no change
      // to throw away.
      sbTimer->setValue(value);
      testsupport::clickButton(dialog, ok ? "btnOK" : "btnCancel");
    });
    testsupport::child<QAction>(b, "actOptionsSetTimer")->trigger();
    EXPECT_TRUE(answer.answered());
    return shown;
  };
  // Cancelled, the short interval stays in force and is what the file keeps.
  EXPECT_EQ(setTimer(9000, false), "Timer: 1 seconds.");
  EXPECT_EQ(testsupport::child<QTimer>(b, "tmrSlideShow")->interval(), 500);
  EXPECT_EQ(TBigIniFile(file).ReadInteger("Browser", "Timer", -1), 500);
  // The label is back at 1 second, so the 9000 from the cancelled dialog was not kept for the next
  // opening.
  EXPECT_EQ(setTimer(42500, true), "Timer: 1 seconds.");
  EXPECT_EQ(testsupport::child<QTimer>(b, "tmrSlideShow")->interval(), 42500);
  // 42500 ms is shown as 42 seconds: the label counts whole seconds and drops the rest, while the
  // timer keeps the exact value.
  EXPECT_EQ(setTimer(7000, false), "Timer: 42 seconds.");
  EXPECT_EQ(testsupport::child<QTimer>(b, "tmrSlideShow")->interval(), 42500);
  TBigIniFile ini(file);
  // The last dialog was cancelled at 7000, so the file must still hold the interval in force.
  EXPECT_EQ(ini.ReadInteger("Browser", "Timer", -1), 42500);
}
