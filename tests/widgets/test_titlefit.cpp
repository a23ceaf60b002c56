/*
 * Bounds TitleWidth from below by the title's text in bold and from above by the screen.
 */
#include "widgets/titlefit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

TEST(TitleWidth, LeavesRoomForTheTitleAndTheTitleBarsButtons) {
  QWidget window;
  QFont bold = window.font();
  bold.setBold(true);
  for (const char* title : {"", "Pictavo", "Hoardex :: Pictavo"}) {
    window.setWindowTitle(title);
    // An empty title still needs at least 100 pixels.
    EXPECT_GE(TitleWidth(&window), QFontMetrics(bold).horizontalAdvance(title) + 100) << title;
  }
}

TEST(TitleWidth, NeverWiderThanTheScreen) {
  QWidget window;
  // Long enough to reach the cap, which is the available geometry's width.
  window.setWindowTitle(QString(500, QLatin1Char('W')));
  ASSERT_NE(window.screen(), nullptr);
  EXPECT_EQ(TitleWidth(&window), window.screen()->availableGeometry().width());
}
