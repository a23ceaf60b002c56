/*
 * Tests the row that keeps an entry's values as numbered sub-items, with named getters and setters
 * over fixed indexes. LoadedRow makes the usual shape, which the tests then read, write past its
 * end, shorten and compare. Blanks have to behave alike whether they were written one by one or
 * came from a resize.
 */
#include <gtest/gtest.h>

#include "collection/entryrow.h"

namespace {

// A row shaped as the loader makes it: file name, fourteen values, then blanks to 44.
TListItem LoadedRow() {
  TListItem row;
  // The file name is kept apart from the sub-items, so index 0 is the first of the values after
  // it.
  row.SetFileName("a.jpg");
  // Each text names its own index, so a getter that reads the wrong sub-item is caught by its
  // value.
  for (int i = 0; i < entryrow::kHeldCount; ++i) row.SubItems << QString("v%1").arg(i);
  row.SubItems.resize(entryrow::kLoadedCount);
  return row;
}

}  // namespace

TEST(EntryRow, NamedValuesAreTheSubItemsAndBlanksFollowThem) {
  const TListItem row = LoadedRow();
  // Pairs each getter, as a pointer to member, with the index it must read.
  const struct {
    const QString& (TListItem::*get)() const;
    int index;
  } fields[] = {{&TListItem::Folder, entryrow::kFolder},         {&TListItem::Size, entryrow::kSize},
                {&TListItem::Width, entryrow::kWidth},           {&TListItem::Height, entryrow::kHeight},
                {&TListItem::MD5, entryrow::kMD5},               {&TListItem::EntryCaption, entryrow::kCaption},
                {&TListItem::Description, entryrow::kDescription}, {&TListItem::Tags, entryrow::kTags},
                {&TListItem::Publisher, entryrow::kPublisher},   {&TListItem::Rating, entryrow::kRating},
                {&TListItem::ForeColor, entryrow::kForeColor},   {&TListItem::BackColor, entryrow::kBackColor},
                {&TListItem::GUID, entryrow::kGUID},             {&TListItem::Section, entryrow::kSection}};
  for (const auto& field : fields) EXPECT_EQ((row.*field.get)(), QString("v%1").arg(field.index));
  EXPECT_EQ(row.FileName(), "a.jpg");

  EXPECT_EQ(row.SubItems.size(), entryrow::kLoadedCount);
  // The loop runs five places past the end of the row: SubItem answers a null string there, and
  // for -1 as well, so callers need not check the range.
  for (int i = entryrow::kHeldCount; i < entryrow::kLoadedCount + 5; ++i) EXPECT_TRUE(SubItem(row, i).isNull()) << i;
  EXPECT_TRUE(SubItem(row, -1).isNull());
  // This slice crosses the border between held values and blanks: v12 and v13 are the last two
  // held, and the two after them are empty.
  EXPECT_EQ(row.SubItems.mid(12, 4), QStringList({"v12", "v13", "", ""}));
}

TEST(EntryRow, SubItemsPastTheHeldOnesAreWrittenAndDroppedLikeTheOthers) {
  TListItem row = LoadedRow();
  // Writes into the blank part of the row. The size must not change, and the neighbours 19 and 21
  // must stay empty.
  row.SubItems[20] = "twenty";
  EXPECT_EQ(row.SubItems.size(), entryrow::kLoadedCount);
  EXPECT_EQ(SubItem(row, 20), "twenty");
  EXPECT_TRUE(SubItem(row, 19).isEmpty());
  EXPECT_TRUE(SubItem(row, 21).isEmpty());
  row.SubItems[50] = "fifty";  // past the end: the row grows to it
  EXPECT_EQ(row.SubItems.size(), 51);
  EXPECT_EQ(row.SubItems.value(50), "fifty");

  // Shortened and grown again, the row holds blanks where its texts were.
  row.SubItems.resize(3);
  EXPECT_EQ(row.SubItems.size(), 3);
  row.SubItems.resize(60);
  // Index 3 is the first one cut off, 13 the last held value, and 20 and 50 were written
  // separately above. None of their old texts may come back, while index 0 was never cut and keeps
  // its text.
  for (int i : {3, 13, 20, 50}) EXPECT_TRUE(SubItem(row, i).isEmpty()) << i;
  EXPECT_EQ(row.Folder(), "v0");

  // A short row (a report's columns) stays short until a value past its end is set.
  TListItem report;
  report.SubItems = QStringList(7, QString());
  EXPECT_EQ(report.SubItems.size(), 7);
  EXPECT_TRUE(report.BackColor().isEmpty());
  // Setting a value lengthens the row just far enough for that value's index, not to the full
  // loaded size.
  report.SetGUID("{G}");
  EXPECT_EQ(report.SubItems.size(), entryrow::kGUID + 1);
  EXPECT_EQ(report.GUID(), "{G}");
}

TEST(EntryRow, BlanksOnlyCountedEqualBlanksWritten) {
  TListItem counted = LoadedRow();
  TListItem written = LoadedRow();
  // Assigns every blank that the other row merely got from the resize in LoadedRow; the two must
  // still compare equal.
  for (int i = entryrow::kHeldCount; i < entryrow::kLoadedCount; ++i) written.SubItems[i] = QString();
  EXPECT_EQ(counted.SubItems, written.SubItems);
  written.SubItems[30] = "x";
  // One text among the blanks is enough to make the rows differ, so a comparison may not stop
  // after the held values.
  EXPECT_FALSE(counted.SubItems == written.SubItems);
  written.SubItems.resize(entryrow::kLoadedCount - 1);
  EXPECT_FALSE(counted.SubItems == written.SubItems);
}
