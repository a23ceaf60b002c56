// The commands on the picture shown, and the folder page.
#include "browser_fixture.h"
#include "support/files.h"
#include "support/standins.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "dialogs/fullscreen.h"
#include "platform/desktopstore.h"
#include "widgets/fitimage.h"

// Takes over the opening of file addresses, so a test can list them and no real viewer starts. Qt
// finds the slot by its name, "open", which is why the class needs Q_OBJECT and the moc include at
// the end of the file.
class TOpenCatcher : public QObject {
  Q_OBJECT
 public:
  TOpenCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
  // Qt keeps the handler for the whole process, so it has to be withdrawn before this object goes,
  // or a later opening would be sent to a destroyed receiver.
  ~TOpenCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class BrowserCommands : public BrowserTest {};

TEST_F(BrowserCommands, EachWallpaperCommandSetsThePictureWithItsStyle) {
  TfrmBrowser* b = OpenList({Picture("a.png"), Picture("b.png")});
  ASSERT_TRUE(b);
  const struct {
    const char* command;
    int style;
  } cases[] = {{"actWallCentered", 0}, {"actWallTiled", 1}, {"actWallStretched", 2},
               {"actWallBestFit", 6}, {"actWallFill", 10}};
  for (const auto& c : cases) {
    testsupport::child<QAction>(b, c.command)->trigger();
    QString file;
    // Starts at -1 because 0 is a real style, the one for centred; a style that was never filled
    // in would otherwise pass the first case.
    int style = -1;
    ASSERT_TRUE(platform::ReadDesktopStore(file, style));
    EXPECT_EQ(file, Path("a.png"));
    EXPECT_EQ(style, c.style) << c.command;
  }
  EXPECT_EQ(testsupport::child<QMenu>(b, "popSetAsWallpaper")->actions().size(), 6) << "five commands and one separator";
  // The picture's context menu offers the same five under its own caption.
  QAction* sub = nullptr;
  // The items that open a submenu are told by their menu; the check of the caption below confirms
  // that the right one was found.
  for (QAction* item : testsupport::child<QMenu>(b, "popImage")->actions())
    if (item->menu()) sub = item;
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->text(), "Set As Wallpaper");
  // Separators are left out, and what remains is compared by pointer. Both menus must therefore
  // hold the very same actions in the same order, not copies with equal texts.
  const auto commands = [](const QMenu* menu) {
    QList<QAction*> list;
    for (QAction* item : menu->actions())
      if (!item->isSeparator()) list << item;
    return list;
  };
  EXPECT_EQ(commands(sub->menu()), commands(testsupport::child<QMenu>(b, "popSetAsWallpaper")));
}

TEST_F(BrowserCommands, ADesktopThatRefusesThePictureIsReportedAndKeepsItsWallpaper) {
  testsupport::FehStandIn feh;
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  TfrmBrowser* b = OpenList({Picture("a.png"), Picture("b.png")});
  ASSERT_TRUE(b);
  // This one succeeds and leaves a.png with style 10 in the store, the state that the refused
  // command must not disturb.
  testsupport::child<QAction>(b, "actWallFill")->trigger();
  testsupport::FehStandIn::Fail(true);
  testsupport::child<QAction>(b, "actNext")->trigger();
  // Created after the step, so it records only the box raised by the wallpaper command.
  TWarningWatch warnings;
  testsupport::child<QAction>(b, "actWallCentered")->trigger();
  // Reset ahead of the checks: a failing ASSERT returns at once, and the variable would then stay
  // at "feh" for the tests that follow in the same process.
  qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
  ASSERT_EQ(warnings.Messages.size(), 1);
  EXPECT_TRUE(warnings.Messages[0].startsWith("Unable to set (" + Path("b.png") + ") as wallpaper!"))
      << warnings.Messages[0].toStdString();
  EXPECT_TRUE(warnings.Messages[0].contains("feh ended with exit code 1")) << warnings.Messages[0].toStdString();
  QString stored;
  int style = -1;
  ASSERT_TRUE(platform::ReadDesktopStore(stored, style));
  EXPECT_EQ(stored, Path("a.png"));
  EXPECT_EQ(style, 10);
}

TEST_F(BrowserCommands, TheExternalViewerGetsOnlyExistingFilesAsLocalAddresses) {
  TOpenCatcher catcher;
  TWarningWatch warnings;
  // The blank in the first name shows that the path goes out as a proper local file address; the
  // second file is never made.
  TfrmBrowser* b = OpenList({Picture("a b.png"), Path("gone.png")});
  ASSERT_TRUE(b);
  testsupport::child<QAction>(b, "actToolsExternalViewer")->trigger();
  testsupport::child<QAction>(b, "actNext")->trigger();
  testsupport::child<QAction>(b, "actToolsExternalViewer")->trigger();
  testsupport::child<QAction>(b, "actWallCentered")->trigger();
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(Path("a b.png"))});
  QString stored;
  int style = 0;
  // The only wallpaper command of this test was given on the missing row, so nothing may have been
  // stored.
  EXPECT_FALSE(platform::ReadDesktopStore(stored, style)) << "a missing file became the wallpaper";
  // The missing row's own warning, then one for each command refused.
  EXPECT_EQ(warnings.Messages.size(), 3);
}

TEST_F(BrowserCommands, FullScreenShowsThePictureShown) {
  TfrmBrowser* b = OpenList({Picture("a.png", {64, 48})});
  ASSERT_TRUE(b);
  QSize shown;
  // Set up before the double click below, which does not return until the full-screen window has
  // closed. The size is copied out because the window is gone by the time it is checked.
  testsupport::ModalAnswer answer([&](QWidget* w) {
    auto* view = qobject_cast<TfrmFullScreen*>(w);
    ASSERT_TRUE(view);
    shown = testsupport::child<TFitImage>(view, "imgPicture")->Picture().size();
    // A double click on the picture also closes the full-screen window, so the same gesture leads
    // in and out.
    QTest::mouseDClick(testsupport::child<TFitImage>(view, "imgPicture"), Qt::LeftButton, {}, testsupport::child<TFitImage>(view, "imgPicture")->rect().center());
  });
  QTest::mouseDClick(testsupport::child<TFitImage>(b, "imgBrowser"), Qt::LeftButton, {}, testsupport::child<TFitImage>(b, "imgBrowser")->rect().center());
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(shown, QSize(64, 48));
}

TEST_F(BrowserCommands, TheFolderPageListsTheChosenFolderAndFollowsThePictureShown) {
  TWarningWatch warnings;
  Picture("pics/one.png");
  Picture("pics/two.JPG");
  testsupport::WriteBytes(Path("pics/skip.gif"), "GIF89a");
  QDir().mkpath(Path("empty"));
  const QString file = Collection({{"Pics", {"pics/one.png"}}}, "[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  TfrmBrowser* b = OpenCollection(file, {"Pics"});
  EXPECT_GT(testsupport::child<QComboBox>(b, "cboDrives")->count(), 0);
  EXPECT_EQ(testsupport::child<QComboBox>(b, "cboDrives")->currentIndex(), -1);
  // The tree went to the folder of the picture on show, so the page lists that folder.
  EXPECT_EQ(testsupport::child<QFileSystemModel>(b, "FFolderModel")->filePath(testsupport::child<QTreeView>(b, "tvFolders")->currentIndex()), Path("pics"));
  testsupport::child<QAction>(b, "actViewFiles")->trigger();
  EXPECT_TRUE(testsupport::child<QAction>(b, "actViewFiles")->isChecked());
  EXPECT_FALSE(testsupport::child<QAction>(b, "actViewCollection")->isChecked());
  // Two rows: one.png and two.JPG. The collection names only the first, so the list must come from
  // the folder itself, and skip.gif is left out.
  ASSERT_EQ(testsupport::child<QListWidget>(b, "lbContents")->count(), 2);
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(b->CurrentIndex(), 1);
  EXPECT_TRUE(Caption().startsWith("two.JPG")) << Caption().toStdString();
  // The commands are switched on and off by this timer, so it is fired here and the check need not
  // wait for its next tick.
  testsupport::fireTimer(b, "tmrUpdate");
  EXPECT_FALSE(testsupport::child<QAction>(b, "actFavAdd")->isEnabled()) << "bookmarks are off on the folder page";

  auto* tvFolders = testsupport::child<QTreeView>(b, "tvFolders");
  const QModelIndex empty = testsupport::child<QFileSystemModel>(b, "FFolderModel")->index(Path("empty"));
  tvFolders->setCurrentIndex(empty);
  // Setting the current index in code does not send clicked, which Qt sends only for the mouse, so
  // the test sends it to have the folder listed.
  emit tvFolders->clicked(empty);
  EXPECT_EQ(b->CurrentIndex(), -1);
  EXPECT_EQ(Caption(), "empty - Empty of Images");
  testsupport::child<QAction>(b, "actViewCollection")->trigger();
  EXPECT_TRUE(testsupport::child<QAction>(b, "actViewCollection")->isChecked());
  EXPECT_TRUE(warnings.Messages.isEmpty());
}

TEST_F(BrowserCommands, ADriveThatCannotBeBrowsedWarnsAndKeepsTheTree) {
  TWarningWatch warnings;
  TfrmBrowser* b = OpenList({Picture("a.png")});
  ASSERT_TRUE(b);
  const QModelIndex before = testsupport::child<QTreeView>(b, "tvFolders")->rootIndex();
  // The text has the form of the real entries, a root, a dash and a kind, so the browser has to
  // cut the path out of it before it finds that the folder does not exist.
  testsupport::child<QComboBox>(b, "cboDrives")->addItem(Path("no-such-drive") + " - Fixed Drive");
  testsupport::child<QComboBox>(b, "cboDrives")->setCurrentIndex(testsupport::child<QComboBox>(b, "cboDrives")->count() - 1);
  // A change of index made in code does not send activated, so the choice a user would make is
  // imitated by hand.
  emit testsupport::child<QComboBox>(b, "cboDrives")->activated(testsupport::child<QComboBox>(b, "cboDrives")->currentIndex());
  EXPECT_EQ(warnings.Messages, QStringList{"Unable to browse to that drive!"});
  EXPECT_EQ(testsupport::child<QTreeView>(b, "tvFolders")->rootIndex(), before);
  // The same steps with a folder that exists now move the root of the tree, which shows that the
  // earlier refusal was due to the path and not to the way the test chose the entry.
  testsupport::child<QComboBox>(b, "cboDrives")->addItem(FDir.path() + " - RAM Disk");
  testsupport::child<QComboBox>(b, "cboDrives")->setCurrentIndex(testsupport::child<QComboBox>(b, "cboDrives")->count() - 1);
  emit testsupport::child<QComboBox>(b, "cboDrives")->activated(testsupport::child<QComboBox>(b, "cboDrives")->currentIndex());
  EXPECT_EQ(testsupport::child<QFileSystemModel>(b, "FFolderModel")->filePath(testsupport::child<QTreeView>(b, "tvFolders")->rootIndex()), FDir.path());
}

#include "test_browser_commands.moc"
