// The value lists of the filter tree, the piece matching of a click, the rating bands and the
// find box's test, over plain inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "catalogue/filter/filter_tree.h"
#include "collection/filter_values.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

QStringList Pieces(const QString& list) {
  QStringList out;
  ForEachTrimmedPiece(list, [&](QStringView piece) { out.append(piece.toString()); });
  return out;
}

TEST(FilterValues, PiecesFollowSplitToListThenTrim) {
  const char* lists[] = {"",         "A",   "A,B",          "A,",           ",", "A,,B", "A,,", ",A",
                         " a , b ,", "x, ", "\t,\x01y\x1f", "one,two,three"};
  for (const char* text : lists) {
    const QString list = QString::fromLatin1(text);
    QStringList expected;
    SplitToList(expected, list, u',');
    for (QString& piece : expected) piece = TrimControl(piece);
    EXPECT_EQ(Pieces(list), expected) << text;
  }
}

TEST(FilterValues, SetKeepsFirstSpellingAndIgnoresOnlyAsciiCase) {
  TFilterValueSet set;
  EXPECT_TRUE(set.Add(u"Anna"));
  EXPECT_FALSE(set.Add(u"ANNA"));
  EXPECT_FALSE(set.Add(u"anna"));
  EXPECT_TRUE(set.Add(u"\u00e9t\u00e9"));  // été
  EXPECT_TRUE(set.Add(u"\u00c9T\u00c9"));  // ÉTÉ differs outside a-z
  EXPECT_TRUE(set.Add(u""));
  EXPECT_FALSE(set.Add(u""));
  EXPECT_EQ(set.Values(), (QStringList{"Anna", QString::fromUtf16(u"\u00e9t\u00e9"),
                                       QString::fromUtf16(u"\u00c9T\u00c9"), ""}));
}

TEST(FilterValues, SetFoldsExactlyAToZAtEveryPosition) {
  const struct {
    const char16_t* first;
    const char16_t* second;
    bool same;
  } cases[] = {
      {u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
      {u"Mixed Case Value 12", u"mIXED cASE vALUE 12", true},
      {u"a`b", u"a@b", false},             // the neighbours of the letters do not fold
      {u"xyz{", u"XYZ[", false},
      {u"tail聡", u"TAIL聁", false},  // units whose low bits look like letters
      {u"été ok", u"été OK", true},
      {u"abcde", u"abcdf", false},            // past a four-unit block
      {u"abcd", u"ABCD ", false},             // lengths differ
  };
  for (const auto& c : cases) {
    TFilterValueSet set;
    EXPECT_TRUE(set.Add(c.first));
    EXPECT_EQ(set.Add(c.second), !c.same) << QString::fromUtf16(c.first).toStdString();
  }
}

TEST(FilterValues, CollectionRulesPerList) {
  TFilterValueSet featured;
  for (const char* list : {"Anna, Bob", "ANNA,Carl,,", "", " bob "})
    CollectCommaValues(featured, QString::fromLatin1(list));
  // ",," leaves one empty piece; the empty text gives none.
  EXPECT_EQ(featured.Values(), (QStringList{"Anna", "Bob", "Carl", ""}));

  TFilterValueSet tags;
  for (const char* list : {"sky, Sea", "SKY,SKY", "", "\u00e9t\u00e9"})
    CollectTags(tags, QString::fromUtf8(list));
  EXPECT_EQ(tags.Values(), (QStringList{"SKY", "SEA", QString::fromUtf16(u"\u00e9T\u00e9")}));

  TFilterValueSet publishers;
  for (const char* p : {" Acme ", "acme ", "", "   ", " ACME ", "Acme Studio"})
    CollectPublisher(publishers, QString::fromLatin1(p));
  // Kept untrimmed: " ACME " equals " Acme " ignoring case and is dropped, while "acme "
  // differs by its blanks and stays.
  EXPECT_EQ(publishers.Values(), (QStringList{" Acme ", "acme ", "Acme Studio"}));
}

TEST(FilterValues, SortedIgnoringCaseWithAStableOrderForTies) {
  QStringList values{"beta", "Alpha", "", "gamma", "ALPHA", "Beta2", "alpha"};
  SortFilterValues(values);
  EXPECT_EQ(values, (QStringList{"", "ALPHA", "Alpha", "alpha", "beta", "Beta2", "gamma"}));
}

TEST(FilterValues, MatchingPiecesCountEveryEqualPiece) {
  struct Case {
    const char* list;
    const char* value;
    bool tags;
    int count;
  } cases[] = {
      {"Anna,ANNA", "Anna", false, 1},  // the other spelling is another value
      {"Anna, Anna ", "Anna", false, 2}, {"A,,B", "", false, 1},      {"", "", false, 0},
      {"SKY,sky", "SKY", true, 2},  // tags compare upper-cased, as the tree lists them
      {"SKY,sky", "sky", false, 1},      {"SKYLINE", "SKY", true, 0}, {"cat,dog", "DOG", true, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountMatchingPieces(QString::fromLatin1(c.list), QString::fromLatin1(c.value), c.tags), c.count)
        << c.list << " / " << c.value;
}

TEST(FilterValues, RatingBands) {
  struct Case {
    int rating;
    int band;  // the one band that holds it, 0 none
  } cases[] = {{0, kFilterRatingUnrated}, {1, kFilterRatingLow},    {4, kFilterRatingLow},
               {5, kFilterRatingMedium},  {7, kFilterRatingMedium}, {8, kFilterRatingHigh},
               {10, kFilterRatingHigh},   {11, kFilterRatingHigh},  {-1, 0}};
  const int bands[] = {kFilterRatingLow, kFilterRatingMedium, kFilterRatingHigh, kFilterRatingUnrated,
                       kFilterRating};
  for (const Case& c : cases)
    for (int band : bands)
      EXPECT_EQ(RatingInBand(band, c.rating), band == c.band) << c.rating << " in " << band;

  EXPECT_EQ(RatingBandCaption(kFilterRatingLow), "Filter : Rating (Low)");
  EXPECT_EQ(RatingBandCaption(kFilterRatingMedium), "Filter : Rating (Mediun)");
  EXPECT_EQ(RatingBandCaption(kFilterRatingHigh), "Filter : Rating (High)");
  EXPECT_EQ(RatingBandCaption(kFilterRatingUnrated), "Filter : Rating (Unrated)");
  EXPECT_TRUE(RatingBandCaption(kFilterRating).isEmpty());
}

TEST(FilterValues, FindUpperCasesOnlyAsciiLetters) {
  struct Case {
    const char16_t* text;
    const char16_t* needle;  // as typed
    bool found;
  } cases[] = {
      {u"Photo.JPG", u"jpg", true},
      {u"Photo.JPG", u"Photo.jpg", true},
      {u"Photo.JPG", u"jpgx", false},
      {u"\u00e9t\u00e9.png", u"\u00c9T\u00c9", false},
      {u"\u00e9t\u00e9.png", u"\u00e9T\u00e9", true},
      {u"aab", u"ab", true},
      {u"", u"a", false},
      {u"abc", u"", true},
      // Texts longer than a block of eight characters, matches in and across blocks and at the
      // very end, and characters that differ from a letter only by bit 0x20.
      {u"Pictures/Album 001/2003-05/IMG_1_0010.jpg", u"0.JPG", true},
      {u"Pictures/Album 001/2003-05/IMG_1_0010.jpg", u"album 001/2", true},
      {u"Pictures/Album 001/2003-05/IMG_1_0011.jpg", u"0.JPG", false},
      {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx@at", u"`AT", false},
      {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx`at", u"`AT", true},
      {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u00c0", u"\u00e0", false},
      {u"aaaaaaaaaaaaaaaaaaaaaaab", u"AAAB", true},
      {u"aaaaaaaaaaaaaaaaaaaaaaaa", u"AAAB", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContainsAsciiUpper(QStringView(c.text), AsciiUpper(QString::fromUtf16(c.needle))), c.found)
        << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.needle).toStdString();
}

// Every length of text and needle and every place of a hit, against upper-casing both texts and
// searching plainly: blocks of eight, the last partial block and short texts all agree.
TEST(FilterValues, FindAgreesWithPlainSearchAtEveryPlace) {
  const QString needleBase = QStringLiteral("aB`\u00e0Cd@eFgH");  // ` and @ differ from a letter by 0x20
  for (int textLength = 0; textLength <= 26; ++textLength) {
    for (int needleLength = 1; needleLength <= 10; ++needleLength) {
      const QString needle = needleBase.left(needleLength);
      for (int place = 0; place + needleLength <= textLength; ++place) {
        for (const bool spoiled : {false, true}) {
          // Filler that looks like the needle's letters in the other case, and a hit with
          // its case swapped where ASCII allows.
          QString text(textLength, QChar(u'A' + place % 3));
          QString hit = needle;
          for (QChar& c : hit)
            c = c.isLower() && c.unicode() < 128 ? c.toUpper() : c.unicode() < 128 ? c.toLower() : c;
          if (spoiled) hit[needleLength - 1] = QChar(u'\u00c0');
          text.replace(place, needleLength, hit);
          const QString upper = AsciiUpper(needle);
          EXPECT_EQ(ContainsAsciiUpper(text, upper), AsciiUpper(text).contains(upper))
              << textLength << "/" << needleLength << "/" << place << (spoiled ? " spoiled" : "");
        }
      }
    }
  }
}

TEST(FilterValues, FindLooksAtNameFolderDescriptionTagsAndCaptionOnly) {
  TListItem row;
  row.SetFileName("file.png");
  for (int i = 0; i < 44; ++i) row.SubItems.append(QString());
  const QString upper = "NEEDLE";
  EXPECT_FALSE(FindMatchesRow(row, upper));
  const int searched[] = {0, 5, 6, 7};
  for (int field = 0; field < 44; ++field) {
    TListItem probe = row;
    probe.SubItems[field] = "a needle here";
    const bool expected = std::find(std::begin(searched), std::end(searched), field) != std::end(searched);
    EXPECT_EQ(FindMatchesRow(probe, upper), expected) << "sub-item " << field;
  }
  TListItem named = row;
  named.SetFileName("Needle.png");
  EXPECT_TRUE(FindMatchesRow(named, upper));
  TListItem shortRow;  // a row without sub-items is searched by its name alone
  shortRow.SetFileName("x");
  EXPECT_FALSE(FindMatchesRow(shortRow, upper));
}

}  // namespace
