#include "widgets/titlefit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

TEST(TitleWidth, LeavesRoomForTheTitleAndTheTitleBarsButtons) {
  QWidget window;
  QFont bold = window.font();
  bold.setBold(true);
  for (const char* title : {"", "Pictavo", "Hoardex :: Pictavo"}) {
    window.setWindowTitle(title);
    EXPECT_GE(TitleWidth(&window), QFontMetrics(bold).horizontalAdvance(title) + 100) << title;
  }
}
