#include <gtest/gtest.h>

#include "collection/sectionnames.h"

TEST(SectionNames, ReservedNamesAreRecognisedIgnoringAsciiCase) {
  const char* reserved[] = {
      "Header",           "sections",          "TAGCLOUD",           "Tags",
      "Properties",       "properties_options", "Properties_Notes",  "Properties_License",
      "Settings",         "browser",           "Bookmarks",          "Holiday_Properties",
      "Holiday_properties_notes", "_Properties",
  };
  for (const char* name : reserved) EXPECT_TRUE(IsReservedSectionName(QString::fromUtf8(name))) << name;

  const char* allowed[] = {
      "",          "Holiday",         "Headers",           "My Tags",        "Properties2",
      "Settings ", "Properties_Size", "Holiday_Notes",     "Holiday_Properties_Notes_Old",
      "Header_",   "Tagcloud2",       "Ünïcode Bookmarks",
  };
  for (const char* name : allowed) EXPECT_FALSE(IsReservedSectionName(QString::fromUtf8(name))) << name;

  EXPECT_FALSE(ReservedSectionNameMessage().isEmpty());
}
