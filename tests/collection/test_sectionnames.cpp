/*
 * Checks which section names are reserved and that naming a section so is refused.
 * IsReservedSectionName gives the plain verdict; SectionNameFault turns it into the reserved-name
 * message, or an empty text for a usable name.
 */
#include <gtest/gtest.h>

#include "collection/sectionnamecheck.h"
#include "collection/sectionnames.h"

TEST(SectionNames, ReservedNamesAreRecognisedIgnoringAsciiCase) {
  const char* reserved[] = {
      "Header",           "sections",          "TAGCLOUD",           "Tags",
      "Properties",       "properties_options", "Properties_Notes",  "Properties_License",
      "Settings",         "browser",           "Bookmarks",          "Holiday_Properties",
      "Holiday_properties_notes", "_Properties",
  };
  for (const char* name : reserved) EXPECT_TRUE(IsReservedSectionName(QString::fromUtf8(name))) << name;

  // Near misses that must stay usable: the trailing space of "Settings " is not trimmed away, and
  // "Holiday_Properties_Notes_Old" only contains a reserved ending, whereas "_Properties" above is
  // reserved even with nothing before the underscore.
  const char* allowed[] = {
      "",          "Holiday",         "Headers",           "My Tags",        "Properties2",
      "Settings ", "Properties_Size", "Holiday_Notes",     "Holiday_Properties_Notes_Old",
      "Header_",   "Tagcloud2",       "Ünïcode Bookmarks",
  };
  for (const char* name : allowed) EXPECT_FALSE(IsReservedSectionName(QString::fromUtf8(name))) << name;

  EXPECT_FALSE(ReservedSectionNameMessage().isEmpty());
}

// Every name the collection keeps its own data under is refused wherever a section is named,
// in any ASCII case; a name that only looks alike is a section like any other.
TEST(SectionNames, EveryReservedNameIsRefusedAsASectionName) {
  const char* reserved[] = {
      "Header",   "SECTIONS", "tagcloud", "Tags",      "PROPERTIES",
      "Properties_Options", "properties_notes", "Properties_LICENSE",
      "settings", "Browser",  "BOOKMARKS", "Holiday_Properties", "holiday_PROPERTIES_notes",
  };
  // Comparing with the message itself, not just with a non-empty text, makes sure the refusal is
  // for this reason.
  for (const char* name : reserved)
    EXPECT_EQ(SectionNameFault(QString::fromUtf8(name), {}), ReservedSectionNameMessage()) << name;

  const char* allowed[] = {"Header 2", "Sections_", "Properties_Options_Old", "Holiday_Prop"};
  for (const char* name : allowed)
    EXPECT_EQ(SectionNameFault(QString::fromUtf8(name), {}), QString()) << name;
}
