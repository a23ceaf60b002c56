// Numbered lists: "Count" and the keys "1" to N of one section.
#include <gtest/gtest.h>

#include "shared/bigini.h"
#include "test_biginisupport.h"

using bigini_test::TempIni;

namespace {

// Hands back the raw lines of a section in stored order, so a test can check positions and key
// spelling that ReadNumberedList hides. The list starts empty on each call because the section
// readers add to what they are given.
QStringList Lines(TBigIniFile& file, const QString& section) {
  QStringList lines;
  file.ReadSectionValues(section, lines);
  return lines;
}

TEST(BigIniNumberedList, ReadAppendsAndFillsGapsWithTheDefault) {
  TempIni ini;
  // "L" has a gap at 2. "Neg" and "Nan" hold an item that their unusable Count must hide. "Hex"
  // counts with the $ prefix and stores its items in reverse.
  ini.write("[L]\r\nCount=3\r\n1=a\r\n3=c\r\n[Neg]\r\nCount=-2\r\n1=x\r\n[Nan]\r\nCount=two\r\n1=x\r\n"
            "[Hex]\r\nCount=$2\r\n2=b\r\n1=a\r\n");
  TBigIniFile file(ini.path());
  QStringList list{"kept"};
  // Key 2 is absent, so the default "?" takes its place and "c" stays third. "kept" was in the
  // list before the call and stays in front.
  file.ReadNumberedList("l", list, "?");
  EXPECT_EQ(list, (QStringList{"kept", "a", "?", "c"}));
  // A negative Count, a Count that is no number and an absent section all mean zero items, even
  // where a line "1=x" exists.
  for (const char* section : {"Neg", "Nan", "Missing"}) {
    QStringList none;
    file.ReadNumberedList(section, none);
    EXPECT_TRUE(none.isEmpty()) << section;
  }
  QStringList hex;
  file.ReadNumberedList("Hex", hex);
  // $2 reads as 2, and the order follows the key numbers, not the order of the lines.
  EXPECT_EQ(hex, (QStringList{"a", "b"}));
}

TEST(BigIniNumberedList, CountBeyondTheLinesReadsUpToTheLastItemPresent) {
  // A damaged Count must not make the reader invent items by the billion, nor lose an item
  // that is in the file.
  TempIni ini;
  // In "NotItems" the key "05" is not spelt "5", "7 " ends in a blank and 12 lies above the Count
  // of 9, so the last item present is 1. In "Tail" key 4 is present, so 2 and 3 are gaps to fill.
  ini.write("[Big]\r\nCount=2147483647\r\n1=a\r\n3=c\r\nTitle=t\r\n"
            "[Bare]\r\nCount=99\r\n"
            "[Short]\r\nCount=5\r\n1=a\r\n2=b\r\n"
            "[Tail]\r\nCount=4\r\n1=a\r\n4=d\r\n"
            "[NotItems]\r\nCount=9\r\n1=a\r\n05=x\r\n7 =y\r\n12=z\r\n");
  TBigIniFile file(ini.path());
  const struct {
    const char* section;
    QStringList items;
  } cases[] = {
      {"Big", {"a", "?", "c"}},  // gaps filled as always
      {"Bare", {}},
      {"Short", {"a", "b"}},
      {"Tail", {"a", "?", "?", "d"}},
      {"NotItems", {"a"}},  // only exact item keys up to Count make the list longer
  };
  for (const auto& c : cases) {
    // A new list for each case, since reading appends and would carry items over from the case
    // before.
    QStringList list;
    file.ReadNumberedList(c.section, list, "?");
    EXPECT_EQ(list, c.items) << c.section;
  }
}

TEST(BigIniNumberedList, ADamagedListWrittenBackKeepsEveryItemItHad) {
  TempIni ini;
  ini.write("[L]\r\nCount=4\r\n1=a\r\n4=d\r\n");
  {
    // The block ends the life of this instance, and its destructor writes the file that "back"
    // then loads.
    TBigIniFile file(ini.path());
    QStringList list;
    // Without a default the gaps become empty strings, giving four entries. "d" therefore keeps
    // number 4 and "new" becomes number 5.
    file.ReadNumberedList("L", list);
    list << "new";
    file.WriteNumberedList("L", list);
  }
  TBigIniFile back(ini.path());
  QStringList list;
  back.ReadNumberedList("L", list);
  EXPECT_EQ(list, (QStringList{"a", "", "", "d", "new"}));
}

TEST(BigIniNumberedList, WriteReplacesItemsAndLeavesOtherKeys) {
  TempIni ini;
  ini.write("[L]\r\nTitle=t\r\nCount=3\r\n1=a\r\n2=b\r\n3=c\r\n");
  {
    TBigIniFile file(ini.path());
    // The three old items go and two new ones are appended, so no "3=c" is left behind. Count is
    // changed where it stands.
    file.WriteNumberedList("L", {"x", "y"});
    EXPECT_TRUE(file.Modified());
    file.WriteNumberedList("New", {"one"});
    // An empty list still writes Count=0. That line is what gets the section into the file, as
    // sections without lines are not saved.
    file.WriteNumberedList("Empty", {});
  }
  EXPECT_EQ(ini.read(),
            "[L]\r\nTitle=t\r\nCount=2\r\n1=x\r\n2=y\r\n\r\n"
            "[New]\r\nCount=1\r\n1=one\r\n\r\n"
            "[Empty]\r\nCount=0\r\n\r\n");
}

TEST(BigIniNumberedList, UnchangedRewriteMarksNothing) {
  TempIni ini;
  // The LF endings act as a witness: a rewrite would turn them into CR LF and the byte comparison
  // would fail.
  const QByteArray original = "[L]\nTitle=t\nCount=2\n1=a\n2=b\n";
  ini.write(original);
  {
    TBigIniFile file(ini.path());
    file.WriteNumberedList("l", {"a", "b"});
    EXPECT_FALSE(file.Modified());
  }
  EXPECT_EQ(ini.read(), original);
}

TEST(BigIniNumberedList, ItemsMovedBehindAnotherKeyCountAsAChange) {
  TempIni ini;
  ini.write("[L]\r\nCount=2\r\n1=a\r\n2=b\r\nTitle=t\r\n");
  TBigIniFile file(ini.path());
  // The values are the same, but the items are taken out and appended again behind Title, so the
  // order of the lines differs and the file must be saved.
  file.WriteNumberedList("L", {"a", "b"});
  EXPECT_TRUE(file.Modified());
  EXPECT_EQ(Lines(file, "L"), (QStringList{"Count=2", "Title=t", "1=a", "2=b"}));
  file.UpdateFile();
  // The items now stand last already, so the same call finds nothing to move.
  file.WriteNumberedList("L", {"a", "b"});
  EXPECT_FALSE(file.Modified());
}

TEST(BigIniNumberedList, OnlyTheOldItemKeysAreDeleted) {
  TempIni ini;
  // "01" and "2 " are other keys; the second "1" and the "4" beyond the old count survive the
  // deletion, and the new items "1" and "4" then overwrite them in place.
  ini.write("[L]\r\nCount=2\r\n1=a\r\n01=z\r\n2 =y\r\n1=dup\r\n4=w\r\n2=b\r\n");
  TBigIniFile file(ini.path());
  // The old Count of 2 removes the first "1" and the "2". Then "p" lands in "1=dup" and "s" in
  // "4=w", while 2 and 3 find no line and are appended at the end.
  file.WriteNumberedList("L", {"p", "q", "r", "s"});
  EXPECT_EQ(Lines(file, "L"), (QStringList{"Count=4", "01=z", "2 =y", "1=p", "4=s", "2=q", "3=r"}));
  QStringList list;
  file.ReadNumberedList("L", list);
  EXPECT_EQ(list, (QStringList{"p", "q", "r", "s"}));
}

TEST(BigIniNumberedList, LongListsBehaveAsShortOnes) {
  TempIni ini;
  QStringList items;
  // Item i is stored under key i + 1, so the keys run from 1 to 500.
  for (int i = 0; i < 500; ++i) items.append(QStringLiteral("{GUID-%1}").arg(i));
  {
    TBigIniFile file(ini.path());
    file.WriteNumberedList("Big", items);
  }
  const QByteArray written = ini.read();
  TBigIniFile file(ini.path());
  file.WriteNumberedList("Big", items);
  EXPECT_FALSE(file.Modified());
  QStringList changed = items;
  changed[250] = "{OTHER}";
  // Removing index 10 moves the later items down by one: "{OTHER}" ends up at index 249 under key
  // 250, and 499 items remain.
  changed.removeAt(10);
  file.WriteNumberedList("Big", changed);
  EXPECT_TRUE(file.Modified());
  QStringList back;
  file.ReadNumberedList("Big", back);
  EXPECT_EQ(back, changed);
  // Key 500 belonged to the longer list and must not outlive it.
  EXPECT_EQ(file.ReadString("Big", "500", "gone"), "gone");
  // Going back to the first list must give the first bytes again, so the shrinking and growing in
  // between leaves no trace.
  file.WriteNumberedList("Big", items);
  file.UpdateFile();
  EXPECT_EQ(ini.read(), written);
}

// Case, order and length all count, unlike the key lookups, which ignore ASCII case.
TEST(BigIniNumberedList, StringListsEqualIsExact) {
  EXPECT_TRUE(StringListsEqual({}, {}));
  EXPECT_TRUE(StringListsEqual({"a", "B"}, {"a", "B"}));
  EXPECT_FALSE(StringListsEqual({"a", "B"}, {"a", "b"}));
  EXPECT_FALSE(StringListsEqual({"a", "b"}, {"b", "a"}));
  EXPECT_FALSE(StringListsEqual({"a"}, {"a", ""}));
}

}  // namespace
