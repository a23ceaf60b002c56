// What the browser's window shows around the picture: the caption, the progress bar and the
// ribbon once it has folded.
#include "browser_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

#include "support/menus.h"
#include "widgets/ribbon.h"

// OnePicture only names the picture in the collection, so each test also calls Picture with the
// same name before it opens the file.
class BrowserDisplay : public BrowserTest {
 protected:
  // A collection of one section holding `picture`, last browsed on that picture.
  QString OnePicture(const QString& picture) {
    return Collection({{"Trips", {picture}}}, "[Browser]\r\nSectionIndex=2\r\nIndex=0\r\n");
  }
  // Clears a maximized state first, so that the size asked for is the one the window gets, and
  // then runs pending events so that the layout has settled before a test measures anything.
  void Resize(TfrmBrowser* b, int width, int height) {
    b->setWindowState(Qt::WindowNoState);
    b->resize(width, height);
    QApplication::processEvents();
  }
};

TEST_F(BrowserDisplay, ALongCaptionIsShownWholeAt1024Pixels) {
  const QString name = "IMG_20231105_184512_beach.jpg";
  const QString file = OnePicture(name);
  Picture(name, {4032, 3024});
  TfrmBrowser* b = OpenCollection(file, {"Trips"});
  Resize(b, 1024, 700);
  b->ShowEntry(0);
  // The caption joins the file name, the size with thousands separators and the one-based place in
  // the section.
  ASSERT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->text().toStdString(), (name + " (4,032px by 3,024px) - [1/1]").toStdString());
  const QFont shown = testsupport::child<TFitLabel>(b, "stFilename")->ShownFont();
  // Equal texts rule out a shortened caption, and the width check below rules out a clipped one,
  // so only a smaller font can have made it fit.
  EXPECT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->ShownText(), testsupport::child<TFitLabel>(b, "stFilename")->text());
  EXPECT_LE(QFontMetrics(shown).horizontalAdvance(testsupport::child<TFitLabel>(b, "stFilename")->ShownText()),
            testsupport::child<TFitLabel>(b, "stFilename")->contentsRect().width());
  EXPECT_LT(shown.pixelSize(), 24) << "the caption should have needed a smaller font";

  // A short caption keeps its designed size.
  const QString small = OnePicture("a.png");
  Picture("a.png");
  b = OpenCollection(small, {"Trips"});
  Resize(b, 1024, 700);
  b->ShowEntry(0);
  EXPECT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->ShownFont().pixelSize(), 24);
}

TEST_F(BrowserDisplay, TheProgressBarIsNeverBusyWhileNothingRuns) {
  TfrmBrowser fresh(&FHost);
  // A QProgressBar whose minimum equals its maximum, as with 0 and 0, draws the endless busy
  // animation, hence the strict comparison.
  EXPECT_LT(testsupport::child<QProgressBar>(&fresh, "pbar")->minimum(), testsupport::child<QProgressBar>(&fresh, "pbar")->maximum()) << "busy animation before a picture";
  TfrmBrowser* b = OpenList({Picture("only.png")});
  ASSERT_TRUE(b);
  EXPECT_LT(testsupport::child<QProgressBar>(b, "pbar")->minimum(), testsupport::child<QProgressBar>(b, "pbar")->maximum()) << "busy animation on a one-row list";
}

// Folded, each item of the "Current Image" pane's menu runs a command or opens the wallpaper
// commands; none is an item that does nothing.
TEST_F(BrowserDisplay, TheFoldedCurrentImagePaneOffersTheWallpaperCommands) {
  const QString file = OnePicture("a.png");
  Picture("a.png");
  TfrmBrowser* b = OpenCollection(file, {"Trips"});
  // The window is made this narrow so that the pane folds; the assertion on Folded stops the test
  // if it has not, since there would be no fold menu to look at.
  Resize(b, 500, 500);
  const int currentImage = 5;
  ASSERT_TRUE(testsupport::Folded(testsupport::child<TRibbon>(b, "spkBrowser")->Pane(0, currentImage)));
  QMenu* folded = testsupport::FoldButton(testsupport::child<TRibbon>(b, "spkBrowser")->Pane(0, currentImage))->menu();
  ASSERT_TRUE(folded);
  QAction* wallpaper = nullptr;
  for (QAction* item : folded->actions()) {
    if (item->isSeparator()) continue;
    if (item->menu()) {
      wallpaper = item;
    } else {
      // An item without a submenu must be one of the window's named actions; an entry with no
      // command behind it would lack the "act" prefix.
      EXPECT_TRUE(item->objectName().startsWith("act")) << item->text().toStdString();
    }
  }
  ASSERT_TRUE(wallpaper);
  EXPECT_EQ(wallpaper->text(), "Wallpaper");
  // Compares pointers: the folded pane must open the very menu the window owns, not a copy.
  EXPECT_EQ(wallpaper->menu(), testsupport::child<QMenu>(b, "popSetAsWallpaper"));
  const QList<QAction*> styles = testsupport::child<QMenu>(b, "popSetAsWallpaper")->actions();
  for (QAction* command : {testsupport::child<QAction>(b, "actWallCentered"), testsupport::child<QAction>(b, "actWallTiled"), testsupport::child<QAction>(b, "actWallStretched"), testsupport::child<QAction>(b, "actWallBestFit"), testsupport::child<QAction>(b, "actWallFill")})
    EXPECT_TRUE(styles.contains(command)) << command->objectName().toStdString();
}
