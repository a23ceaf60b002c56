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

class TOpenCatcher : public QObject {
  Q_OBJECT
 public:
  TOpenCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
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
    QAction* TfrmBrowser::*command;
    int style;
  } cases[] = {{&TfrmBrowser::actWallCentered, 0}, {&TfrmBrowser::actWallTiled, 1}, {&TfrmBrowser::actWallStretched, 2},
               {&TfrmBrowser::actWallBestFit, 6}, {&TfrmBrowser::actWallFill, 10}};
  for (const auto& c : cases) {
    (b->*c.command)->trigger();
    QString file;
    int style = -1;
    ASSERT_TRUE(platform::ReadDesktopStore(file, style));
    EXPECT_EQ(file, Path("a.png"));
    EXPECT_EQ(style, c.style) << (b->*c.command)->objectName().toStdString();
  }
  EXPECT_EQ(b->popSetAsWallpaper->actions().size(), 6) << "five commands and one separator";
}

TEST_F(BrowserCommands, ADesktopThatRefusesThePictureIsReportedAndKeepsItsWallpaper) {
  testsupport::FehStandIn feh;
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  TfrmBrowser* b = OpenList({Picture("a.png"), Picture("b.png")});
  ASSERT_TRUE(b);
  b->actWallFill->trigger();
  testsupport::FehStandIn::Fail(true);
  b->actNext->trigger();
  TWarningWatch warnings;
  b->actWallCentered->trigger();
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
  TfrmBrowser* b = OpenList({Picture("a b.png"), Path("gone.png")});
  ASSERT_TRUE(b);
  b->actToolsExternalViewer->trigger();
  b->actNext->trigger();
  b->actToolsExternalViewer->trigger();
  b->actWallCentered->trigger();
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(Path("a b.png"))});
  QString stored;
  int style = 0;
  EXPECT_FALSE(platform::ReadDesktopStore(stored, style)) << "a missing file became the wallpaper";
  // The missing row's own warning, then one for each command refused.
  EXPECT_EQ(warnings.Messages.size(), 3);
}

TEST_F(BrowserCommands, FullScreenShowsThePictureShown) {
  TfrmBrowser* b = OpenList({Picture("a.png", {64, 48})});
  ASSERT_TRUE(b);
  QSize shown;
  testsupport::ModalAnswer answer([&](QWidget* w) {
    auto* view = qobject_cast<TfrmFullScreen*>(w);
    ASSERT_TRUE(view);
    shown = view->imgPicture->Picture().size();
    QTest::mouseDClick(view->imgPicture, Qt::LeftButton, {}, view->imgPicture->rect().center());
  });
  QTest::mouseDClick(b->imgBrowser, Qt::LeftButton, {}, b->imgBrowser->rect().center());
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
  EXPECT_GT(b->cboDrives->count(), 0);
  EXPECT_EQ(b->cboDrives->currentIndex(), -1);
  // The tree went to the folder of the picture on show, so the page lists that folder.
  EXPECT_EQ(b->FFolderModel->filePath(b->tvFolders->currentIndex()), Path("pics"));
  b->actViewFiles->trigger();
  EXPECT_TRUE(b->actViewFiles->isChecked());
  EXPECT_FALSE(b->actViewCollection->isChecked());
  ASSERT_EQ(b->lbContents->count(), 2);
  b->actNext->trigger();
  EXPECT_EQ(b->FCurrentIndex, 1);
  EXPECT_TRUE(Caption().startsWith("two.JPG")) << Caption().toStdString();
  b->tmrUpdateTimer();
  EXPECT_FALSE(b->actFavAdd->isEnabled()) << "bookmarks are off on the folder page";

  b->tvFolders->setCurrentIndex(b->FFolderModel->index(Path("empty")));
  b->ListFolder();
  EXPECT_EQ(b->FCurrentIndex, -1);
  EXPECT_EQ(Caption(), "empty - Empty of Images");
  b->actViewCollection->trigger();
  EXPECT_TRUE(b->actViewCollection->isChecked());
  EXPECT_TRUE(warnings.Messages.isEmpty());
}

TEST_F(BrowserCommands, ADriveThatCannotBeBrowsedWarnsAndKeepsTheTree) {
  TWarningWatch warnings;
  TfrmBrowser* b = OpenList({Picture("a.png")});
  ASSERT_TRUE(b);
  const QModelIndex before = b->tvFolders->rootIndex();
  b->cboDrives->addItem(Path("no-such-drive") + " - Fixed Drive");
  b->cboDrives->setCurrentIndex(b->cboDrives->count() - 1);
  b->cboDrivesChange();
  EXPECT_EQ(warnings.Messages, QStringList{"Unable to browse to that drive!"});
  EXPECT_EQ(b->tvFolders->rootIndex(), before);
  b->cboDrives->addItem(FDir.path() + " - RAM Disk");
  b->cboDrives->setCurrentIndex(b->cboDrives->count() - 1);
  b->cboDrivesChange();
  EXPECT_EQ(b->FFolderModel->filePath(b->tvFolders->rootIndex()), FDir.path());
}

#include "test_browser_commands.moc"
