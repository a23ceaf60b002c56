// An entry's extras as both editors and the wallpaper changer store them: every key written is
// read back, a fresh entry gets them in their fixed order after its row's keys, and an entry
// that has none reads the editors' defaults with no orientation.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "collection/entryextras.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

const char* const kEntry = "Holiday_{11111111-1111-1111-1111-111111111111}";

TEST(EntryExtras, WrittenThenReadBackFromTheFileAloneGivesEveryKey) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.Pictavo");
  testsupport::WriteBytes(file, "[Holiday_{11111111-1111-1111-1111-111111111111}]\r\nFilename=a.jpg\r\n");
  TEntryExtras extras;
  extras.Featured = "Anna, Bob";
  extras.ColorKey = "Mauve";
  extras.Keywords = "sun,sand";
  extras.Comment = "line one\nline two";  // no line may break the INI line
  extras.Orientation = 2;
  extras.StyleOveride = true;
  extras.ForceMode = 4;
  {
    TBigIniFile ini(file);
    WriteEntryExtras(ini, kEntry, extras);
    ini.UpdateFile();
  }
  EXPECT_EQ(testsupport::ReadBytes(file),
            "[Holiday_{11111111-1111-1111-1111-111111111111}]\r\nFilename=a.jpg\r\n"
            "Featured=Anna, Bob\r\nColorKey=Mauve\r\nKeywords=sun,sand\r\nComment=line one line two\r\n"
            "Orientation=2\r\nMuravo_Overide=1\r\nMuravo_Style=4\r\n\r\n");

  TBigIniFile again(file);
  TEntryExtras expected = extras;
  expected.Comment = "line one line two";
  EXPECT_EQ(ReadEntryExtras(again, kEntry), expected);
}

TEST(EntryExtras, AnEntryWithoutExtrasReadsTheDefaultsAndNoOrientation) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.Pictavo");
  testsupport::WriteBytes(file, "[Holiday_{11111111-1111-1111-1111-111111111111}]\r\nFilename=a.jpg\r\n"
                                "Orientation=x\r\nMuravo_Style=5\r\n");
  TBigIniFile ini(file);
  TEntryExtras expected;
  expected.Orientation = -1;  // not a number: none stored
  expected.ForceMode = 5;     // kept, though no override uses it
  EXPECT_EQ(ReadEntryExtras(ini, kEntry), expected);
  expected.ForceMode = 0;
  EXPECT_EQ(ReadEntryExtras(ini, "Missing_Section"), expected);
}

}  // namespace
