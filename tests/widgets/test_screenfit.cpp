/*
 * Runs a table of free areas through FitFrameInto and compares the frame's position and the
 * client's size exactly.
 */
#include <gtest/gtest.h>

#include <QMargins>

#include "widgets/screenfit.h"

TEST(ScreenFit, TheWholeFrameLiesInTheFreeAreaCentredAndNoLargerThanWanted) {
  // Left, top, right, bottom: the frame takes 2 from the width and 23 from the height, so 1024x700
  // leaves 1022x677.
  const QMargins frame(1, 22, 1, 1);
  const struct {
    const char* what;
    QRect available;
    QSize wanted, minimum;
    // Centring counts the frame: (1600 - 1282) / 2 = 159 across, (1000 - 883) / 2 = 58 down, the
    // half dropped.
    QRect expected;  // the frame's place, the client's size
  } cases[] = {
      {"small screen: as large as the free area leaves room for", QRect(0, 0, 1024, 700),
       QSize(1280, 860), QSize(600, 400), QRect(0, 0, 1022, 677)},
      {"a panel at the top", QRect(0, 30, 1024, 670), QSize(1280, 860), QSize(600, 400),
       QRect(0, 30, 1022, 647)},
      {"large screen: the wanted size, centred", QRect(0, 0, 1600, 1000), QSize(1280, 860),
       QSize(600, 400), QRect(159, 58, 1280, 860)},
      {"controls need more than there is: their size, from the corner", QRect(0, 0, 800, 600),
       QSize(1280, 860), QSize(900, 650), QRect(0, 0, 900, 650)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitFrameInto(c.available, c.wanted, c.minimum, frame), c.expected);
  }
}
