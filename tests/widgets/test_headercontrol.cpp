/*
 * Checks a header whose sections are addressed by index and carry a text and a width. Sections
 * come either one at a time with both values or in bulk by setting the count, and the tests read
 * them back through the control and through its Qt model.
 */
#include "widgets/headercontrol.h"

#include <gtest/gtest.h>

TEST(HeaderControl, SectionsHoldTheirTextsAndWidths) {
  THeaderControl hdr;
  EXPECT_EQ(hdr.SectionCount(), 0);
  EXPECT_EQ(hdr.AddSection("Sections : 12", 150), 0);
  EXPECT_EQ(hdr.AddSection("1,234 : Images", 150), 1);
  EXPECT_EQ(hdr.SectionCount(), 2);
  EXPECT_EQ(hdr.SectionText(0), "Sections : 12");
  EXPECT_EQ(hdr.SectionText(1), "1,234 : Images");
  EXPECT_EQ(hdr.SectionWidth(1), 150);

  hdr.SetSectionText(0, "Items: 1,000");
  hdr.SetSectionWidth(0, 200);
  EXPECT_EQ(hdr.SectionText(0), "Items: 1,000");
  EXPECT_EQ(hdr.SectionText(1), "1,234 : Images");
  EXPECT_EQ(hdr.SectionWidth(0), 200);
  // A section starts where the one before it ends, so widening section 0 from 150 to 200 moves
  // section 1 to 200.
  EXPECT_EQ(hdr.sectionPosition(1), 200);
}

TEST(HeaderControl, CountChangesKeepTextsAndAddEmptySections) {
  THeaderControl hdr;
  hdr.SetSectionCount(2);
  EXPECT_EQ(hdr.SectionText(0), "");
  EXPECT_EQ(hdr.SectionText(1), "");
  // Qt's base model labels an unset header with its number, which would show 2 here.
  EXPECT_EQ(hdr.model()->headerData(1, Qt::Horizontal).toString(), "");
  hdr.SetSectionText(0, "Nothing Selected");
  hdr.SetSectionCount(3);
  EXPECT_EQ(hdr.SectionText(0), "Nothing Selected");
  EXPECT_EQ(hdr.SectionText(2), "");
  hdr.SetSectionCount(1);
  EXPECT_EQ(hdr.SectionCount(), 1);
  EXPECT_EQ(hdr.SectionText(0), "Nothing Selected");
}

TEST(HeaderControl, MissingSectionsReadEmptyAndIgnoreWrites) {
  THeaderControl hdr;
  hdr.AddSection("a", 50);
  // With one section only index 0 exists: -1 lies below it, 1 is the first past the end.
  for (int index : {-1, 1, 7}) {
    hdr.SetSectionText(index, "x");
    hdr.SetSectionWidth(index, 10);
    EXPECT_EQ(hdr.SectionText(index), "") << index;
    EXPECT_EQ(hdr.SectionWidth(index), 0) << index;
  }
  EXPECT_EQ(hdr.SectionCount(), 1);
  EXPECT_EQ(hdr.SectionText(0), "a");
}
