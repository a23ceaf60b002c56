// How a piece of a file becomes text: UTF-8 when valid, else the Western 8-bit code page.
#include <gtest/gtest.h>

#include "shared/filetext.h"

namespace {

TEST(FileText, DecodesUtf8OrElseWindows1252) {
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"ASCII", "plain text", "plain text"},
      {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", QString::fromUtf8("café € 😀")},
      {"8-bit", "caf\xE9 na\xEFve", QString::fromUtf8("café naïve")},
      {"code page 0x80-0x9F", "\x80\x85\x8A\x99\x9F", QString::fromUtf8("€…Š™Ÿ")},
      {"undefined code page bytes keep their number", "\x81\x8D\x8F\x90\x9D",
       QStringView(u"\u0081\u008D\u008F\u0090\u009D").toString()},
      {"one stray byte makes the whole piece 8-bit", "\xC3\xA9\xE9", QString::fromUtf8("Ã©é")},
      {"overlong form is not UTF-8", "\xC0\x80", QString::fromUtf8("À€")},
      {"encoded surrogate is not UTF-8", "\xED\xA0\x80", QStringView(u"\u00ED\u00A0\u20AC").toString()},
      {"leading byte-order mark is text", "\xEF\xBB\xBFx", QStringView(u"\uFEFFx").toString()},
      {"two marks are two characters", "\xEF\xBB\xBF\xEF\xBB\xBF", QStringView(u"\uFEFF\uFEFF").toString()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.name;
    // Stored bytes read as their own text, whatever form they are in.
    EXPECT_TRUE(ReadsAsUtf8(c.bytes, c.text.toUtf8())) << c.name;
  }
  EXPECT_FALSE(ReadsAsUtf8("caf\xE9", "cafe"));
  EXPECT_FALSE(ReadsAsUtf8("caf\xC3\xA9", "caf\xE9")) << "UTF-8 only reads as itself";
}

}  // namespace
