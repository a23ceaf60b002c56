/*
 * Checks how a mask's tokens are replaced by the values of one row and one context, and what the
 * clock texts used for the time and date tokens may hold. The sample row and context give fixed
 * values, so no window or collection file is needed. The expansion works token by token in a fixed
 * order, and several expected texts depend on that order.
 */
#include <gtest/gtest.h>

#include "catalogue/content/token_masks.h"

namespace {

// The cells stand at the indexes the expansion reads: 1 size, 2 width, 3 height, 4 digest, 5
// caption, 7 tags. Size and width carry separators and units, and caption and tags carry a colon
// and a comma, so that the tests see these removed.
TListItem SampleRow(const QString& fileName = QStringLiteral("a.jpg")) {
  TListItem row;
  row.SetFileName(fileName);
  row.SubItems = QStringList{"/pics/", "1,234,567 bytes", "6,400px", "480px", "0123abcd",
                             "My: Cap", "desc", "sea, sky", "Me", "5", "", "", "{G}", "Trips"};
  return row;
}

TMaskContext Context(int position) {
  return TMaskContext{position, QStringLiteral("Trips"), QStringLiteral("10-20-30"),
                      QStringLiteral("01022024")};
}

// Sizes are divided by 1000 and cut, not rounded: 1234567 gives 1234 and 1. The order shows where
// one value feeds another token: "#FILEBODY#COUNT#" with the body "x#" becomes "x#COUNT#" and then
// "x4", so the count is replaced after the body, while "#LeadZero#" brought in by a file name
// stays, its turn being over.
TEST(TokenMasks, EachTokenExpandsInItsFixedOrder) {
  const struct {
    const char* mask;
    int position;
    const char* fileName;
    const char* expected;
  } cases[] = {
      {"#COUNT#-#FILEBODY#", 2, "a.jpg", "2-a"},
      {"#Lead100#|#COUNT100#", 7, "a.jpg", "007|007"},
      {"#Lead100#|#COUNT100#", 42, "a.jpg", "042|042"},
      {"#Lead100#|#COUNT100#", 120, "a.jpg", "120|120"},
      {"#LeadZero#|#COUNTZERO#", 7, "a.jpg", "07|07"},
      {"#LeadZero#|#COUNTZERO#", 42, "a.jpg", "42|42"},
      {"#LeadZero#|#COUNTZERO#", 120, "a.jpg", "120|120"},
      {"#filename# #FileName#", 1, "a.jpg", "a.jpg a.jpg"},  // tokens ignore case
      {"#FILEEXT#|#EXT#|#FILEBODY#", 1, "x.tar.gz", ".gz|.gz|x.tar"},
      {"[#EXT#]#FILEBODY#", 1, "noext", "[]noext"},
      {"#WIDTH#x#HEIGHT#", 1, "a.jpg", "6400x480"},
      {"#SIZE#|#SIZEKB#|#SIZEMB#", 1, "a.jpg", "1234567|1234|1"},
      {"#MD5#|#MD%#", 1, "a.jpg", "#MD5#|0123abcd"},  // only the percent form is a token
      {"#TAGS#|#CAPTION#", 1, "a.jpg", "sea sky|My Cap"},  // bad characters removed
      {"#SECTION#", 1, "a.jpg", "Trips"},
      {"#TIME#|#DATE#|#DATETIME#", 1, "a.jpg", "10-20-30|01022024|01022024 - 10-20-30"},
      // A value brought in by an earlier token is expanded by the later ones, not the earlier.
      {"#FILENAME#", 3, "#SECTION##LeadZero#.jpg", "Trips#LeadZero#.jpg"},
      // A token can also be made by a value and the mask around it.
      {"#SE#FILEBODY#ON#", 1, "CTI.jpg", "Trips"},
      {"#FILEBODY#COUNT#", 4, "x#.jpg", "x4"},
      {"##COUNT###COUNT#", 4, "a.jpg", "#4#4"},
      {"#COUNT", 4, "a.jpg", "#COUNT"},
      {"", 1, "a.jpg", ""},
      {"plain", 1, "a.jpg", "plain"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpandTokenMask(c.mask, SampleRow(c.fileName), Context(c.position)), QString(c.expected))
        << c.mask << " / " << c.fileName << " @" << c.position;
}

TEST(TokenMasks, SizeTextThatIsNoNumberCountsAsZero) {
  TListItem row = SampleRow();
  row.SubItems[1] = "unknown";
  EXPECT_EQ(ExpandTokenMask("#SIZE#,#SIZEKB#", row, Context(1)), QString("0,0"));
  row.SubItems = QStringList{};  // a short row reads as blanks
  // The missing width and digest cells expand to nothing, while the size is still treated as a
  // number and gives 0, hence "..0".
  EXPECT_EQ(ExpandTokenMask("#WIDTH#.#MD%#.#SIZEMB#", row, Context(1)), QString("..0"));
}

TEST(TokenMasks, ClockTextsHoldNoSeparatorsAFileNameCannotTake) {
  // Hour, minute and second differ, so "08" can only be the minute, written with its leading zero.
  const QString time = MaskTimeText(QTime(9, 8, 7));
  EXPECT_FALSE(time.contains(':')) << time.toStdString();
  EXPECT_TRUE(time.contains("08")) << time.toStdString();
  const QString date = MaskDateText(QDate(2024, 12, 31));
  EXPECT_FALSE(date.contains('/') || date.contains('\\')) << date.toStdString();
  EXPECT_TRUE(date.contains("31")) << date.toStdString();
}

}  // namespace
