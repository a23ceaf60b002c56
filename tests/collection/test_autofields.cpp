/*
 * Tests the functions that fill in an entry's fields from the path of its file. Each one takes
 * plain texts and lists and returns its result, so the tests are tables of cases that share no
 * state. Tags, publisher and featured names are looked for anywhere in the path, folders included,
 * while the favourite marking looks at the file name alone.
 */
#include <gtest/gtest.h>

#include "collection/autofields.h"

namespace {

TEST(AutoFields, CaptionIsSectionAndNameWithoutLastExtension) {
  const struct { const char* section; const char* file; const char* caption; } cases[] = {
      {"Holiday", "/p/Beach.jpg", "Holiday - Beach"},
      {"  Holiday \t", "/p/Beach.jpg", "Holiday - Beach"},
      {"Trip", "/p/archive.tar.gz", "Trip - archive.tar"},
      {"Trip", "/p.d/noext", "Trip - noext"},
  };
  // Blanks and tabs round the section are trimmed. Only the last extension of the name goes, so
  // archive.tar.gz leaves archive.tar, and the dot in the folder p.d plays no part.
  for (const auto& c : cases)
    EXPECT_EQ(AutoCaption(c.section, c.file), QString(c.caption)) << c.file;
}

TEST(AutoFields, TagsFromGlobalTagsThenTagCloud) {
  const QStringList global{"CAT", "BEACH"};
  const QStringList cloud{"CAT"};
  // The global list is gone through first, then the cloud, and a tag found in both is not merged:
  // /d/cats/1.jpg gets CAT once from each. A tag also matches inside a longer word, as CAT does in
  // "Cats".
  const struct { const char* path; const char* tags; } cases[] = {
      {"/d/Cats/Beach/1.jpg", "CAT,BEACH,CAT"},
      {"/d/cats/1.jpg", "CAT,CAT"},
      {"/d/dogs/1.jpg", ""},
      {"/d/beach.png", "BEACH"},
  };
  for (const auto& c : cases) EXPECT_EQ(AutoTags(c.path, global, cloud), QString(c.tags)) << c.path;
  // Tags are compared as stored (upper case); an empty tag matches nothing.
  EXPECT_EQ(AutoTags("/d/cat.jpg", {"cat", ""}, {}), QString());
}

TEST(AutoFields, PublisherMatchesBlankVariantsInAnyCase) {
  // The first match in list order wins. "/p/BLUE SKY/a.jpg" holds both "Blue Sky" and "Sky", and
  // the earlier one is the answer.
  const QStringList publishers{"Nobody", "Blue Sky", "Sky"};
  const struct { const char* path; const char* publisher; } cases[] = {
      {"/p/BLUE SKY/a.jpg", "Blue Sky"},
      {"/p/blue.sky.a.jpg", "Blue Sky"},
      {"/p/Blue-Sky/a.jpg", "Blue Sky"},
      {"/p/blue_sky_a.jpg", "Blue Sky"},
      {"/p/BlueSky/a.jpg", "Blue Sky"},
      {"/p/blue+sky/a.jpg", "Sky"},   // no variant of "Blue Sky"; the later "Sky" matches
      {"/p/ocean/a.jpg", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoPublisher(c.path, publishers), QString(c.publisher)) << c.path;
  // An empty name is contained in every path, so it has to be skipped or it would match here.
  EXPECT_EQ(AutoPublisher("/p/a.jpg", {""}), QString());
}

TEST(AutoFields, FeaturedCollectsEveryMatchInListOrder) {
  // Unlike the publisher, the search goes on after a hit, and the names found are joined by
  // commas. A blank in a name may again be an underscore or left out.
  const QStringList featured{"Jane Doe", "Beach", "Ann"};
  EXPECT_EQ(AutoFeatured("/p/jane_doe/BEACH/ann.jpg", featured), QString("Jane Doe,Beach,Ann"));
  EXPECT_EQ(AutoFeatured("/p/JaneDoe.jpg", featured), QString("Jane Doe"));
  EXPECT_EQ(AutoFeatured("/p/other.jpg", featured), QString());
}

TEST(AutoFields, FavouriteMarkingByName) {
  // Three outcomes: "000 - " gives rating 8 in white on red, "00 - " and "10 - " give 5 in the
  // window's colours with the same image, and the rest stay unmarked with 0. "0-Beach" is among
  // those because the blanks round the hyphen are missing.
  const struct {
    const char* file;
    int image;
    const char* rating;
    const char* fore;
    const char* back;
  } cases[] = {
      {"/p/Holiday 000 - Beach.jpg", 7, "8", "clWhite", "clRed"},
      {"/p/Holiday 00 - Beach.jpg", 7, "5", "clWindowText", "clWindow"},
      {"/p/Holiday 10 - Beach.jpg", 7, "5", "clWindowText", "clWindow"},
      {"/p/Beach.jpg", 1, "0", "clWindowText", "clWindow"},
      {"/p/Holiday 0-Beach.jpg", 1, "0", "clWindowText", "clWindow"},
      // Only the file name counts, not the folder.
      {"/p/000 - best/Beach.jpg", 1, "0", "clWindowText", "clWindow"},
  };
  for (const auto& c : cases) {
    const FavouriteMarking m = MarkFavourite(c.file);
    EXPECT_EQ(m.ImageIndex, c.image) << c.file;
    EXPECT_EQ(m.Rating, QString(c.rating)) << c.file;
    EXPECT_EQ(m.ForeColor, QString(c.fore)) << c.file;
    EXPECT_EQ(m.BackColor, QString(c.back)) << c.file;
  }
}

}  // namespace
