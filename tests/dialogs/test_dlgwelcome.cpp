/*
 * Exercises the welcome screen, which offers recent files and two ways to start a new one. The
 * user's last action on a list sets Choice(), while the OK button also needs a selected row;
 * toggling the check box clears the choice. The tests reach this state by mouse and by keyboard,
 * and others render the widgets and measure pixels to check layout and colour. Tests that send
 * input or measure drawing first show the dialog and wait for its window.
 */
#include "collection/variant.h"
#include "dialogs/dlgwelcome.h"
#include "support/modal.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>

namespace {

// The point is in viewport coordinates, so clicks using it must be sent to the list's viewport,
// not to the list.
QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// A point of the list below its last row.
QPoint EmptyArea(QListWidget* list) {
  // Three pixels above the viewport's lower edge; this is empty only while the rows do not fill
  // the list.
  return QPoint(5, list->viewport()->height() - 3);
}

// The smallest rectangle of `area` holding every pixel unlike `background`.
QRect InkBox(const QImage& image, const QRect& area, const QColor& background) {
  // Starts as a null rectangle, which uniting ignores, and stays null if no pixel differs. Ink at
  // (3, 4) and (7, 5) gives a box 5 wide and 2 high.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (testsupport::CountPixelsUnlike(image, background, QRect(x, y, 1, 1)))
        box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST(DLGWelcomeScreen, ListsTheRecentFilesAsStoredAndTheVariantsTexts) {
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    // The paths are listed in the order given, and the first row's text is the full path.
    TfrmDLGWelcomeScreen dlg(*v, {"/gone/old.Pictavo", "/home/a.Pictavo"});
    EXPECT_EQ(dlg.windowTitle(), v->WelcomeCaption);
    EXPECT_EQ(testsupport::child<QLabel>(&dlg, "Label1")->text(), v->WelcomeHeading);
    ASSERT_EQ(testsupport::child<QListWidget>(&dlg, "lbRecent")->count(), 2);
    EXPECT_EQ(testsupport::child<QListWidget>(&dlg, "lbRecent")->item(0)->text(), "/gone/old.Pictavo");
    EXPECT_EQ(testsupport::child<QListWidget>(&dlg, "lvNewFile")->count(), 2);
    EXPECT_EQ(testsupport::child<QListWidget>(&dlg, "lvNewFile")->item(0)->text(), "New Blank");
    EXPECT_EQ(testsupport::child<QListWidget>(&dlg, "lvNewFile")->item(1)->text(), "New With Wizard");
    EXPECT_TRUE(dlg.ShowOnStartUp());
    EXPECT_EQ(dlg.Choice(), TfrmDLGWelcomeScreen::NoChoice);
    // Nothing is chosen yet, so there is nothing for OK to confirm.
    EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());
  }
}

// Each icon is drawn the size of its neighbour, centred over its caption, and the captions
// stand on one line, whatever sizes the style has the pictures in.
TEST(DLGWelcomeScreen, TheNewFileIconsAreDrawnAlikeAndCentredOverTheirCaptions) {
  TfrmDLGWelcomeScreen dlg(kImageVariant, {});
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* icons = testsupport::child<QListWidget>(&dlg, "lvNewFile");
  const QImage drawn = testsupport::Rendered(icons->viewport());
  // Taken from the drawing itself, so the test does not depend on the colours of the style in use.
  const QColor background = testsupport::MostCommonColour(drawn);
  const QSize iconSize = icons->iconSize();
  QList<QRect> pictures, captions;
  for (int row = 0; row < icons->count(); ++row) {
    const QRect cell = icons->visualItemRect(icons->item(row));
    QRect pictureBand = cell, captionBand = cell;
    // Splits the cell into a picture band as high as the icon and a caption band below it. With a
    // cell top of 0 and an icon height of 48, the picture has rows 0 to 47 and the caption starts
    // at 48.
    pictureBand.setHeight(iconSize.height());
    captionBand.setTop(pictureBand.bottom() + 1);
    pictures << InkBox(drawn, pictureBand, background);
    captions << InkBox(drawn, captionBand, background);
    SCOPED_TRACE(row);
    // actualSize() can be smaller than the size asked for when the icon has no picture that large,
    // so equality shows that it fills the whole icon area.
    EXPECT_EQ(icons->item(row)->icon().actualSize(iconSize), iconSize);
    EXPECT_NEAR(pictures[row].center().x(), cell.center().x(), 2);
    // An empty box would mean that no caption was drawn, and the comparison of the caption tops
    // below would then say nothing.
    ASSERT_FALSE(captions[row].isEmpty());
  }
  EXPECT_NEAR(pictures[0].center().y(), pictures[1].center().y(), 2);
  // The drawings may differ in shape, so their heights may be a quarter of the icon height apart,
  // for example 12 pixels for a 48-pixel icon.
  EXPECT_NEAR(pictures[0].height(), pictures[1].height(), iconSize.height() / 4);
  EXPECT_EQ(captions[0].top(), captions[1].top());
}

// Drawn, not only set: the screen's background role decides which colour a label uses.
TEST(DLGWelcomeScreen, HeadingsAreDrawnInNavy) {
  TfrmDLGWelcomeScreen dlg(kImageVariant, {});
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  for (QLabel* heading : {testsupport::child<QLabel>(&dlg, "Label1"), testsupport::child<QLabel>(&dlg, "Label2"), testsupport::child<QLabel>(&dlg, "Label3")}) {
    // Navy blended into the white behind it keeps far more blue than red; black text never does.
    const int navy = testsupport::CountPixelsWhere(testsupport::Rendered(heading), [](const QColor& c) {
      // Pure navy (0, 0, 128) differs by 128, and navy blended half with white, about (127, 127,
      // 191), still by 64. Black blended with white gives greys, where the difference is 0.
      return c.blue() - c.red() > 40;
    });
    // Asks for more than a few pixels, so a stray coloured one cannot pass for a navy heading.
    EXPECT_GT(navy, 20) << heading->objectName().toStdString();
  }
}

TEST(DLGWelcomeScreen, OkFollowsTheLastClickOnAListAndTheCheckBoxTakesItBack) {
  TfrmDLGWelcomeScreen dlg(kImageVariant, {"/a.Pictavo", "/b.Pictavo"});
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

  // A click on the empty area chooses nothing selectable: OK stays off.
  QTest::mouseClick(testsupport::child<QListWidget>(&dlg, "lbRecent")->viewport(), Qt::LeftButton, {}, EmptyArea(testsupport::child<QListWidget>(&dlg, "lbRecent")));
  // The click still makes the recent list the active choice; OK stays off because no row is
  // selected.
  EXPECT_EQ(dlg.Choice(), TfrmDLGWelcomeScreen::RecentFile);
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());

  QTest::mouseClick(testsupport::child<QListWidget>(&dlg, "lbRecent")->viewport(), Qt::LeftButton, {}, RowCentre(testsupport::child<QListWidget>(&dlg, "lbRecent"), 1));
  EXPECT_EQ(dlg.Choice(), TfrmDLGWelcomeScreen::RecentFile);
  EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());
  EXPECT_EQ(dlg.SelectedRecentFile(), "/b.Pictavo");

  // Toggling the box does two things: it turns ShowOnStartUp() off and withdraws the choice made
  // just before, which disables OK again.
  testsupport::child<QCheckBox>(&dlg, "chkShowOnStartUp")->click();
  EXPECT_EQ(dlg.Choice(), TfrmDLGWelcomeScreen::NoChoice);
  EXPECT_FALSE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());
  EXPECT_FALSE(dlg.ShowOnStartUp());

  QTest::mouseClick(testsupport::child<QListWidget>(&dlg, "lvNewFile")->viewport(), Qt::LeftButton, {}, RowCentre(testsupport::child<QListWidget>(&dlg, "lvNewFile"), 1));
  EXPECT_EQ(dlg.Choice(), TfrmDLGWelcomeScreen::NewFile);
  // Row 1 is "New With Wizard"; the kind is a separate key, not the caption.
  EXPECT_EQ(dlg.SelectedNewFileKind(), "wizard");
  EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());
}

// A double click on a row works like choosing it and pressing OK. On the empty area it only moves
// the choice to that list, and the dialog stays open.
TEST(DLGWelcomeScreen, DoubleClickClosesWithOkOnlyOnARow) {
  const struct {
    const char* what;
    bool icons;
    bool onRow;
    int choice;
    bool closed;
  } cases[] = {
      {"recent row", false, true, TfrmDLGWelcomeScreen::RecentFile, true},
      {"recent empty area", false, false, TfrmDLGWelcomeScreen::RecentFile, false},
      {"icon", true, true, TfrmDLGWelcomeScreen::NewFile, true},
  };
  for (const auto& c : cases) {
    TfrmDLGWelcomeScreen dlg(kImageVariant, {"/a.Pictavo"});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = c.icons ? testsupport::child<QListWidget>(&dlg, "lvNewFile") : testsupport::child<QListWidget>(&dlg, "lbRecent");
    const QPoint at = c.onRow ? RowCentre(list, 0) : EmptyArea(list);
    // A real double click follows a first click, so a plain click comes before it and selects the
    // row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Lets events still waiting in the queue be handled before the dialog's state is read.
    QApplication::processEvents();
    EXPECT_EQ(dlg.Choice(), c.choice) << c.what;
    EXPECT_EQ(dlg.isVisible(), !c.closed) << c.what;
    if (c.closed) {
      EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.what;
    }
  }
}

TEST(DLGWelcomeScreen, TheKeyboardAloneChoosesAndConfirms) {
  const struct {
    const char* what;
    // In the third case Tab twice reaches the check box, Space clears the choice, Backtab twice
    // returns to the recent list and Up chooses /a.Pictavo. This shows that a withdrawn choice can
    // be made again without the mouse.
    std::vector<Qt::Key> keys;  // after the focus went to the recent list
    int choice;
    const char* recent;
    const char* kind;
  } cases[] = {
      {"a recent file by the arrows", {Qt::Key_Down, Qt::Key_Down}, TfrmDLGWelcomeScreen::RecentFile,
       "/b.Pictavo", ""},
      {"the wizard's icon", {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right},
       TfrmDLGWelcomeScreen::NewFile, "", "wizard"},
      {"the check box, then a recent file again",
       {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backtab, Qt::Key_Backtab,
        Qt::Key_Up},
       TfrmDLGWelcomeScreen::RecentFile, "/a.Pictavo", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TfrmDLGWelcomeScreen dlg(kImageVariant, {"/a.Pictavo", "/b.Pictavo"});
    dlg.show();
    // Being exposed is not enough here: QApplication::focusWidget() gives a widget only once the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    testsupport::child<QListWidget>(&dlg, "lbRecent")->setFocus(Qt::TabFocusReason);
    // The focus widget is asked for again before each key, because Tab and Backtab move it.
    for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(dlg.Choice(), c.choice);
    EXPECT_TRUE(testsupport::child<QPushButton>(&dlg, "btnOK")->isEnabled());
    // Return is sent to whichever list has the focus, not to the OK button, and must still accept
    // the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    // Only the getter that belongs to the case's choice is checked; the other text in the table is
    // left blank to skip its check.
    if (*c.recent) EXPECT_EQ(dlg.SelectedRecentFile(), c.recent);
    if (*c.kind) EXPECT_EQ(dlg.SelectedNewFileKind(), c.kind);
  }
}
