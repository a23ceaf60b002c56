/*
 * Fixes the exact output of the text helpers, from replacing and splitting to number grouping, URL
 * encoding and ASCII comparison. Most tests walk a table in which a row stands for one rule or
 * edge case, and a failing row prints its input. Non-ASCII literals go through QString::fromUtf8
 * where the test depends on whole characters. The tests share no state and can run in any order.
 */
#include "shared/textutils.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <limits>

namespace {

// For ReplaceTextAll: `a` is the text, `b` what to look for and `c` what replaces it.
struct Case3 {
  const char* a;
  const char* b;
  const char* c;
  const char* expected;
};

TEST(TextUtils, ReplaceTextAll) {
  // Matching ignores case, while the replacement goes in exactly as given. An empty search text
  // matches nothing, so "keep" comes back unchanged.
  const Case3 cases[] = {
      {"The Cat sat on the CAT mat", "CAT", "dog", "The dog sat on the dog mat"},
      {"aaa", "a", "aa", "aaaaaa"},             // replaced text is not scanned again
      {"abcabc", "ABCABC", "x", "x"},
      {"no match here", "xyz", "q", "no match here"},
      {"", "a", "b", ""},
      {"keep", "", "b", "keep"},
      {"Ärger ärger", "ÄRGER", "Freude", "Freude Freude"},  // non-ASCII letters fold as well
      {"a.b.c", ".", "", "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceTextAll(QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.c)),
              QString::fromUtf8(c.expected))
        << c.a << " / " << c.b;
}

TEST(TextUtils, RemoveBadChars) {
  // The first rows cover ASCII: listed punctuation and the control characters 31 and 127 go, while
  // spaces, dots, brackets and the other signs of the fourth row stay.
  const struct {
    QString in, expected;
  } cases[] = {
      {"a-b (1).jpg", "ab 1.jpg"},
      {"!\"#$%&'()*+,-/:<>?{|}~", ""},
      {QString("x") + QChar(31) + QChar(127) + "y", "xy"},
      {"keep. \\ [x] = ; @ ^ _ ` 09AZaz", "keep. \\ [x] = ; @ ^ _ ` 09AZaz"},
      // Latin-1 letters and signs go, like the old code page bytes they stand for ...
      {QString::fromUtf8("café ©½ Ünïcode"), "caf  ncode"},
      // ... and so do the typographic characters of that code page,
      {QString::fromUtf8("Don’t “quote” – €5…"), "Dont quote  5"},
      // but the five values the code page leaves undefined stay, and so does any other script.
      {QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D),
       QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)},
      {QString::fromUtf8("Ελλάδα 東京 Łódź"), QString::fromUtf8("Ελλάδα 東京 Łdź")},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveBadChars(c.in), c.expected) << c.in.toStdString();
  // Emoji are surrogate pairs; both halves must survive together.
  const QString emoji = QString::fromUtf8("a😀b");
  // The emoji is two UTF-16 units, 0xD83D and 0xDE00; dropping either would leave broken text.
  EXPECT_EQ(RemoveBadChars(emoji), emoji);
}

TEST(TextUtils, SplitToList) {
  // A separator ends an item rather than standing between two, so a trailing one adds no empty
  // item: "a,,b," gives three items and "," gives one. Spaces are kept.
  const struct {
    const char* text;
    QStringList expected;
  } cases[] = {
      {"a,,b,", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a", {"a"}},
      {" a , b ", {" a ", " b "}},
      {",", {""}},
      {",,", {"", ""}},
  };
  for (const auto& c : cases) {
    // The old item must be gone afterwards: splitting replaces the list instead of appending.
    QStringList list{"old"};
    SplitToList(list, c.text, QLatin1Char(','));
    EXPECT_EQ(list, c.expected) << c.text;
  }
  QStringList untouched{"x", "y"};
  // Empty text is the exception: it leaves the list as it was instead of clearing it.
  SplitToList(untouched, QString(), QLatin1Char(','));
  EXPECT_EQ(untouched, QStringList({"x", "y"}));
}

TEST(TextUtils, FormatThousands) {
  // The sign is no digit, so -123 gets no comma after the minus. The smallest value has no
  // positive counterpart in 64 bits, which breaks code that simply negates before grouping.
  const struct {
    std::int64_t value;
    const char* expected;
  } cases[] = {
      {0, "0"},           {999, "999"},           {1000, "1,000"},
      {1234567, "1,234,567"}, {-123, "-123"},     {-1234, "-1,234"},
      {-123456, "-123,456"},  {100000, "100,000"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.value), c.expected) << c.value;

  const struct {
    const char* text;
    const char* expected;
  } texts[] = {{"", ""}, {"12", "12"}, {"1234", "1,234"}, {"123456", "123,456"}, {"-1234", "-1,234"}};
  for (const auto& c : texts) EXPECT_EQ(FormatThousandsStr(c.text), c.expected) << c.text;
}

TEST(TextUtils, TrimCopy) {
  // The index counts from 1, and cutting comes before trimming: 8 characters from 1 are "  hello
  // ", which trims to "hello". Index 0 acts like 1, a start past the end gives "", and too large a
  // count stops at the end. Control characters are trimmed like spaces.
  const struct {
    QString text;
    int index, count;
    const char* expected;
  } cases[] = {
      {"  hello world  ", 1, 8, "hello"},
      {"abcdef", 2, 3, "bcd"},
      {"abc", 2, 100, "bc"},
      {"abc", 4, 1, ""},
      {"abc", 0, 2, "ab"},
      {"abc", 1, 0, ""},
      {QString("\t\r\nx y\x1f "), 1, 20, "x y"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrimCopy(c.text, c.index, c.count), c.expected) << c.text.toStdString();
}

TEST(TextUtils, UrlEncode) {
  EXPECT_EQ(UrlEncode("a b/c", false), "a%20b%2Fc");
  EXPECT_EQ(UrlEncode("a b/c", true), "a+b%2Fc");
  // Only letters and digits pass unchanged; even "-", "_", "." and "~", which URLs allow as they
  // are, get encoded.
  EXPECT_EQ(UrlEncode("Az09-_.~", false), "Az09%2D%5F%2E%7E");
  EXPECT_EQ(UrlEncode(QString::fromUtf8("é"), false), "%C3%A9");  // the bytes of UTF-8
  EXPECT_EQ(UrlEncode("", true), "");
}

TEST(TextUtils, CreateGUIDString) {
  // Upper-case hex in braces: 32 digits, 4 hyphens and 2 braces make the 38 characters checked
  // below.
  static const QRegularExpression form(
      "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
  QSet<QString> seen;
  for (int i = 0; i < 200; ++i) {
    const QString guid = CreateGUIDString();
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    seen.insert(guid);
  }
  // A set drops duplicates, so a single repeated GUID would leave fewer than 200.
  EXPECT_EQ(seen.size(), 200);
}

TEST(TextUtils, AsciiCaseAndTrim) {
  // Only a to z change; "é" and "ß" keep their form.
  EXPECT_EQ(AsciiUpper(QString::fromUtf8("abz AZ é ß 1")), QString::fromUtf8("ABZ AZ é ß 1"));
  const struct {
    const char* a;
    const char* b;
    // "é" and "É" differ here, because case is ignored for ASCII letters alone, unlike in
    // ReplaceTextAll.
    bool same;
  } pairs[] = {{"Header", "HEADER", true}, {"abc", "abd", false}, {"abc", "abcd", false},
               {"é", "É", false},         {"", "", true},         {"[x]", "[X]", true}};
  for (const auto& p : pairs)
    EXPECT_EQ(SameTextAscii(QString::fromUtf8(p.a), QString::fromUtf8(p.b)), p.same) << p.a << p.b;

  EXPECT_EQ(TrimControl(QString("\x01 \t a b \r\n")), "a b");
  EXPECT_EQ(TrimControl("   "), "");
  // The no-break space survives at both ends; QString::trimmed() would remove it, so it is no
  // substitute here.
  EXPECT_EQ(TrimControl(QString::fromUtf8("\u00a0x\u00a0")), QString::fromUtf8("\u00a0x\u00a0"));
}

}  // namespace
