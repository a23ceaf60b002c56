// Stepping through the browse list, the list viewer, and rows that cannot be shown.
#include "browser_fixture.h"
#include "support/files.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "widgets/fitimage.h"
#include "widgets/ribbon.h"

namespace {

// Sends one wheel event to the widget directly. sendEvent returns only after the event is handled,
// so the caller can check the current row at once. The delta goes in as the vertical angle, where
// 120 is one notch of a common wheel; negative turns towards the user.
void Wheel(QWidget* target, int delta) {
  QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

}  // namespace

class BrowserNavigation : public BrowserTest {
 protected:
  // Each picture is one pixel wider than the one before, so a caption or size tells which row is
  // shown: Pictures(10) gives p00.png at 30 by 20 up to p09.png at 39 by 20.
  QStringList Pictures(int count) {
    QStringList rows;
    for (int i = 0; i < count; ++i) rows << Picture(QString("p%1.png").arg(i, 2, 10, QChar('0')), {30 + i, 20});
    return rows;
  }
};

TEST_F(BrowserNavigation, CommandsComputeTheirTargetFromTheCurrentRow) {
  TfrmBrowser* b = OpenList(Pictures(10));
  ASSERT_TRUE(b);
  const struct {
    int from;
    const char* command;
    int want;
  } cases[] = {
      {7, "actBrowseNextFive", 9},  // three before the end: stops at the last
      {7, "actBrowseBackFive", 2},
      {3, "actNext", 4},
      {3, "actBack", 2},
      {6, "actNavFirst", 0},
      {2, "actNavLast", 9},
  };
  // Each case sets its own starting row, so none depends on where the last one ended. From row 7,
  // five back is 2, while five on would be 12 and is held at 9, the last of ten rows.
  for (const auto& c : cases) {
    b->ShowEntry(c.from);
    // Fired by hand instead of waiting, so that the enabled states fit the new row: triggering a
    // disabled action does nothing.
    testsupport::fireTimer(b, "tmrUpdate");
    testsupport::child<QAction>(b, c.command)->trigger();
    EXPECT_EQ(b->CurrentIndex(), c.want) << c.command << " from " << c.from;
    EXPECT_EQ(testsupport::child<QListWidget>(b, "lbContents")->currentRow(), c.want);
  }
  testsupport::child<QAction>(b, "actNavFirst")->trigger();
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(b->CurrentIndex(), 1);
  // Index 1 reads as 2 in the caption because the shown place counts from one; the width is 30 +
  // 1.
  EXPECT_EQ(Caption(), "p01.png (31px by 20px) - [2/10]");

  const struct {
    int row;
    bool next, back, backFive, nextFive;
  } states[] = {{0, true, false, false, true}, {5, true, true, true, true}, {9, false, true, true, false}};
  // Rows 0 and 9 are the two ends, where both steps in the outward direction are off; at row 5 all
  // four are on.
  for (const auto& s : states) {
    b->ShowEntry(s.row);
    testsupport::fireTimer(b, "tmrUpdate");
    EXPECT_EQ(testsupport::child<QAction>(b, "actNext")->isEnabled(), s.next) << s.row;
    EXPECT_EQ(testsupport::child<QAction>(b, "actBack")->isEnabled(), s.back) << s.row;
    EXPECT_EQ(testsupport::child<QAction>(b, "actBrowseBackFive")->isEnabled(), s.backFive) << s.row;
    EXPECT_EQ(testsupport::child<QAction>(b, "actBrowseNextFive")->isEnabled(), s.nextFive) << s.row;
  }
}

TEST_F(BrowserNavigation, TheWheelStepsOnlyWhileTheStepIsEnabled) {
  TfrmBrowser* b = OpenList(Pictures(3));
  ASSERT_TRUE(b);
  testsupport::fireTimer(b, "tmrUpdate");
  Wheel(testsupport::child<TFitImage>(b, "imgBrowser"), -120);  // towards the user: Next
  EXPECT_EQ(b->CurrentIndex(), 1);
  // The wheel must work over the picture, the scroll area and the panel around it, so each step
  // goes to a different widget. A scroll area takes its wheel events through its viewport.
  Wheel(testsupport::child<QScrollArea>(b, "ScrollBox1")->viewport(), -120);
  EXPECT_EQ(b->CurrentIndex(), 2);
  Wheel(testsupport::child<QWidget>(b, "pnlBrowser"), -120);  // Next is off on the last row: no wrap to the first
  EXPECT_EQ(b->CurrentIndex(), 2);
  Wheel(testsupport::child<TFitImage>(b, "imgBrowser"), 120);
  EXPECT_EQ(b->CurrentIndex(), 1);
}

TEST_F(BrowserNavigation, ListViewerShowsTheFirstRowWithTheCollectionPartsOff) {
  TfrmBrowser* b = OpenList({Picture("a.jpg", {1200, 1024}), Picture("b.png")});
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), "Hoardex :: Pictavo :: qvList Viewer - [" + Path("my.list.qvlist") + "]");
  // Asserted rather than expected, because item(0) would be null in an empty list and the next
  // line uses it.
  ASSERT_EQ(testsupport::child<QListWidget>(b, "lbSections")->count(), 1);
  // Only the last suffix is dropped from my.list.qvlist, so the dot inside the name stays.
  EXPECT_EQ(testsupport::child<QListWidget>(b, "lbSections")->item(0)->text(), "<my.list>");
  EXPECT_EQ(Caption(), "a.jpg (1,200px by 1,024px) - [1/2]");
  EXPECT_FALSE(testsupport::child<TRibbon>(b, "spkBrowser")->isVisible());
  EXPECT_FALSE(testsupport::child<QWidget>(b, "Panel2")->isVisible());
  testsupport::fireTimer(b, "tmrUpdate");
  for (QAction* a : {testsupport::child<QAction>(b, "actScratchAdd"), testsupport::child<QAction>(b, "actScratchRemove"), testsupport::child<QAction>(b, "actFavAdd"), testsupport::child<QAction>(b, "actFavDelete"), testsupport::child<QAction>(b, "actScratchManager")})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  // The keyboard still steps.
  QTest::keySequence(b, QKeySequence("Ctrl+N"));
  EXPECT_EQ(b->CurrentIndex(), 1);
  // Triggered anyway, the collection commands do nothing and nothing is written.
  testsupport::triggerAnyway(b, "actFavAdd");
  testsupport::triggerAnyway(b, "actScratchAdd");
  testsupport::triggerAnyway(b, "actOptionsSetTimer");
  EXPECT_TRUE(FHost.Added.isEmpty());
  EXPECT_TRUE(b->CurrentFile().isEmpty());
  EXPECT_EQ(b->Position().Writes(), 0);
  EXPECT_FALSE(QFile::exists(Path("c.ini")));
}

TEST_F(BrowserNavigation, AnEmptyListFileIsRefused) {
  // A refused list shows as a null window, which is why the other tests assert the pointer before
  // they use it.
  EXPECT_EQ(OpenList({}), nullptr);
}

TEST_F(BrowserNavigation, AMissingRowStaysCurrentAndWarns) {
  TWarningWatch warnings;
  // Neither gone.jpg nor sub exists when the list opens; sub is made as a folder only later, just
  // before the step that reaches it.
  TfrmBrowser* b = OpenList({Picture("a.png"), Path("gone.jpg"), Path("sub")});
  ASSERT_TRUE(b);
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(b->CurrentIndex(), 1);
  EXPECT_EQ(Caption(), "gone.jpg  - Missing! - [2/3]");
  EXPECT_TRUE(testsupport::child<TFitImage>(b, "imgBrowser")->Picture().isNull());
  // A folder is no picture: it reads as missing, never opened.
  QDir().mkpath(Path("sub"));
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(b->CurrentIndex(), 2);
  // Comparing the whole list also proves that each missing row warned exactly once.
  EXPECT_EQ(warnings.Messages, (QStringList{"gone.jpg\nFile Doesn't Exist!", "sub\nFile Doesn't Exist!"}));
  EXPECT_EQ(warnings.Titles.value(0), "Pictavo");
}

TEST_F(BrowserNavigation, AnUndecodableRowIsSkippedToItsNeighbour) {
  TWarningWatch warnings;
  // The two good pictures differ in size, so the size alone shows which one is on screen.
  TfrmBrowser* b = OpenList({Picture("a.png", {11, 12}), Broken("bad.jpg"), Picture("c.png", {13, 14}), Broken("last.png")});
  ASSERT_TRUE(b);
  testsupport::child<QAction>(b, "actNext")->trigger();
  // Next leaves row 0 for row 1, which cannot be decoded, and goes on in the same direction to row
  // 2.
  EXPECT_EQ(b->CurrentIndex(), 2) << "the row after the broken one is shown in its place";
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture().size(), QSize(13, 14));
  testsupport::child<QAction>(b, "actNavLast")->trigger();
  // Row 3 has nothing after it, so the search turns back to row 2.
  EXPECT_EQ(b->CurrentIndex(), 2) << "the broken last row gives way to the row before it";
  EXPECT_EQ(warnings.Messages,
            (QStringList{"Unable to load image: \n" + Path("bad.jpg"), "Unable to load image: \n" + Path("last.png")}));
  EXPECT_EQ(warnings.Titles.value(0), "Hoardex :: Pictavo");
}

TEST_F(BrowserNavigation, AListOfOnlyBrokenFilesStopsAfterOnePassWithOneMessage) {
  TWarningWatch warnings;
  TfrmBrowser* b = OpenList({Broken("1.jpg"), Broken("2.jpg"), Broken("3.jpg"), Broken("4.jpg")});
  ASSERT_TRUE(b);
  // Opening the list already tries to show a row, so the message is there before any command runs.
  EXPECT_EQ(warnings.Messages.size(), 1);
  EXPECT_TRUE(b->CurrentFile().isEmpty());
  // The slide show over it stops rather than going round.
  testsupport::child<QAction>(b, "actOptionsSlideShow")->trigger();
  // The tick limit makes a slide show that never stops fail the checks below instead of hanging
  // the test.
  for (int i = 0; i < 6 && testsupport::child<QAction>(b, "actOptionsSlideShow")->isChecked(); ++i) testsupport::fireTimer(b, "tmrSlideShow");
  EXPECT_FALSE(testsupport::child<QAction>(b, "actOptionsSlideShow")->isChecked());
  EXPECT_FALSE(testsupport::child<QTimer>(b, "tmrSlideShow")->isActive());
  EXPECT_EQ(warnings.Messages.size(), 1);
}

TEST_F(BrowserNavigation, ASlideShowReachingAnUndecodableLastRowWarnsOnceAndStops) {
  TWarningWatch warnings;
  TfrmBrowser* b = OpenList({Picture("a.png", {11, 12}), Picture("b.png", {13, 14}), Broken("last.png")});
  ASSERT_TRUE(b);
  testsupport::child<QAction>(b, "actOptionsSlideShow")->trigger();
  for (int tick = 0; tick < 6 && testsupport::child<QAction>(b, "actOptionsSlideShow")->isChecked(); ++tick) testsupport::fireTimer(b, "tmrSlideShow");
  // Falling back leaves row 1 current, so a show that kept running would head for the broken row
  // again at the next tick and add a second message.
  EXPECT_EQ(warnings.Messages, QStringList{"Unable to load image: \n" + Path("last.png")});
  EXPECT_FALSE(testsupport::child<QAction>(b, "actOptionsSlideShow")->isChecked());
  EXPECT_FALSE(testsupport::child<QTimer>(b, "tmrSlideShow")->isActive());
  EXPECT_EQ(b->CurrentIndex(), 1) << "the row before the broken one is shown in its place";
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture().size(), QSize(13, 14));
}

TEST_F(BrowserNavigation, ShowEntryIsNotEnteredAgainWhileItRuns) {
  TfrmBrowser* b = OpenList({Picture("a.png"), Picture("b.png"), Picture("c.png")});
  ASSERT_TRUE(b);
  // A tick that arrives while the message loop runs inside the show.
  int nested = -2;
  // Queued, so it runs only when events are processed inside ShowEntry(1) below. Nothing later in
  // the test runs the event loop, so if that does not happen nested keeps -2, which is no row the
  // test could show.
  QMetaObject::invokeMethod(b, [&] {
    b->ShowEntry(2);
    nested = b->CurrentIndex();
  }, Qt::QueuedConnection);
  b->ShowEntry(1);
  // Reading 1 means that the inner ShowEntry(2) came back without effect, at a time when the outer
  // call had already made row 1 current.
  EXPECT_EQ(nested, 1) << "the nested show ran inside the first";
  EXPECT_EQ(b->CurrentIndex(), 1);
}

TEST_F(BrowserNavigation, ResizeToFitShrinksLargePicturesAndUncheckedShowsThemWhole) {
  TfrmBrowser* b = OpenList({Picture("big.png", {3000, 2000}), Picture("small.png", {20, 10})});
  ASSERT_TRUE(b);
  b->showNormal();
  b->resize(900, 700);
  QApplication::processEvents();
  // Measured only after the resize has been processed, as the picture is fitted to this viewport.
  const QSize box = testsupport::child<QScrollArea>(b, "ScrollBox1")->viewport()->size();
  QRect shown = testsupport::child<TFitImage>(b, "imgBrowser")->PictureRect();
  EXPECT_LE(shown.width(), box.width());
  // 3000 by 2000 is a ratio of 1.5; the tolerance allows for rounding to whole pixels, as 800 by
  // 533 gives 1.501.
  EXPECT_NEAR(double(shown.width()) / shown.height(), 1.5, 0.02);
  testsupport::child<QAction>(b, "actOptionsResize")->trigger();
  EXPECT_FALSE(testsupport::child<QAction>(b, "actOptionsResize")->isChecked());
  // With fitting off the widget itself takes the picture's full size, well beyond the viewport.
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->size(), QSize(3000, 2000));
  // Fitting is switched on again, since only then could the small picture be enlarged by mistake.
  testsupport::child<QAction>(b, "actOptionsResize")->trigger();
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->PictureRect().size(), QSize(20, 10)) << "a small picture is never enlarged";
}
