/*
 * Checks the full-screen picture view and FitRect, the function that places a picture inside an
 * area. Execute() blocks while the view is open, so a helper records the view's geometry, flags
 * and colours from inside the modal run and closes it with a double click. The tests then compare
 * that record after the view has gone.
 */
#include "widgets/fitimage.h"
#include "dialogs/fullscreen.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

struct Shown {
  QRect screen;
  QRect window;
  // In the coordinates of the picture widget, not of the screen.
  QRect picture;
  Qt::WindowFlags flags;
  bool fullScreen = false;
  QColor background;
  // Becomes null by itself when the view is destroyed, which lets a test see that it was freed.
  QPointer<QWidget> view;
};

// Shows `picture` full screen, notes how the view looks, then closes it with a double click
// on the picture; returns once Execute has returned.
Shown ShowAndDoubleClick(const QImage& picture) {
  Shown s;
  testsupport::ModalAnswer answer([&](QWidget* w) {
    auto* view = qobject_cast<TfrmFullScreen*>(w);
    if (!view) { ADD_FAILURE() << "the modal window is no full-screen view"; return; }
    s.view = view;
    s.screen = view->screen()->geometry();
    s.window = view->geometry();
    s.picture = testsupport::child<TFitImage>(view, "imgPicture")->PictureRect();
    s.flags = view->windowFlags();
    s.fullScreen = view->windowState().testFlag(Qt::WindowFullScreen);
    // The corner shows the background as long as the picture does not reach it, as with the small
    // picture whose colour is checked.
    s.background = view->grab().toImage().pixelColor(0, 0);
    QTest::mouseDClick(testsupport::child<TFitImage>(view, "imgPicture"), Qt::LeftButton, {}, testsupport::child<TFitImage>(view, "imgPicture")->rect().center());
    if (view->isVisible()) {
      ADD_FAILURE() << "the double click left the view open";
      // Without this a failed double click would leave Execute() waiting for the view to close.
      view->close();
    }
  });
  TfrmFullScreen::Execute(picture);
  EXPECT_TRUE(answer.answered());
  return s;
}

QImage Picture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  // Red stands out from the black background.
  image.fill(Qt::red);
  return image;
}

}  // namespace

TEST(FullScreen, FitsThePictureCentredWithoutEnlarging) {
  // The cases are built from the real screen size. On a 1920 x 1080 screen the wide picture is
  // 7680 x 1080 and must shrink to 1920 x 270.
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const struct {
    const char* what;
    QSize picture;
    QSize expected;
  } cases[] = {
      {"wider than the screen", {screen.width() * 4, screen.height()},
       {screen.width(), screen.height() / 4}},
      {"taller than the screen", {screen.width(), screen.height() * 2},
       {screen.width() / 2, screen.height()}},
      {"smaller", {100, 50}, {100, 50}},
  };
  for (const auto& c : cases) {
    const Shown s = ShowAndDoubleClick(Picture(c.picture.width(), c.picture.height()));
    EXPECT_EQ(s.window, s.screen) << c.what;
    EXPECT_EQ(s.picture.size(), c.expected) << c.what;
    EXPECT_EQ(s.picture.center(), QRect(QPoint(0, 0), s.screen.size()).center()) << c.what;
  }
}

TEST(FullScreen, IsABorderlessBlackStayOnTopWindowFreedAfterTheDoubleClick) {
  const Shown s = ShowAndDoubleClick(Picture(40, 30));
  EXPECT_TRUE(s.fullScreen);
  EXPECT_TRUE(s.flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(s.flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(s.background, QColor(Qt::black));
  EXPECT_TRUE(s.view.isNull());
}

// The scale is the smaller of the two side ratios and never above 1. A 400 x 100 picture halves to
// 200 x 50 and is centred at y = 20 + (100 - 50) / 2 = 45. A 100 x 400 one becomes 25 x 100 at x =
// 10 + 175 / 2 = 97, with the half pixel dropped. An empty size gives a null rectangle.
TEST(FitRect, ShrinksOnlyWhatDoesNotFit) {
  const QRect area(10, 20, 200, 100);
  const struct {
    QSize picture;
    QRect expected;
  } cases[] = {
      {{400, 100}, {10, 45, 200, 50}},   // too wide
      {{100, 400}, {97, 20, 25, 100}},   // too tall
      {{200, 100}, {10, 20, 200, 100}},  // exactly fits
      {{50, 30}, {85, 55, 50, 30}},      // small: own size, centred
      {{0, 0}, {}},                      // no picture
  };
  for (const auto& c : cases) EXPECT_EQ(FitRect(c.picture, area), c.expected) << c.picture.width();
}
