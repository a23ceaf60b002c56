// Loading and reading: how lines become sections and keys, and how values convert.
#include <gtest/gtest.h>

#include "shared/bigini.h"
#include "platform/errors.h"
#include "test_biginisupport.h"

using bigini_test::TempIni;

namespace {

// The file image the engine holds after loading `bytes`, one line per item joined by "|".
QString Image(const QByteArray& bytes) {
  TempIni ini;
  ini.write(bytes);
  TBigIniFile file(ini.path());
  QStringList lines;
  file.GetStrings(lines);
  // Loading on its own must not count as a change, even where lines or duplicate sections were
  // dropped.
  EXPECT_FALSE(file.Modified());
  // GetStrings ends a section with an empty line, hence the "|" at the end of the expected texts
  // and the "||" between two sections.
  return lines.join(QLatin1Char('|'));
}

TEST(BigIniLoad, ParsesLinesIntoSections) {
  const struct {
    const char* name;
    QByteArray input;
    QString image;
  } cases[] = {
      {"no header at all", "a=1\r\nb=2\r\n", ""},
      {"lines before the first header are dropped", "x=0\r\n[S]\r\na=1\r\n", "[S]|a=1|"},
      {"LF, CR and CR LF all end a line", "[S]\na=1\rb=2\r\nc=3", "[S]|a=1|b=2|c=3|"},
      {"blank and Ctrl-Z lines dropped", "[S]\r\n\r\na=1\r\n\x1A\r\n\r\nb=2\r\n\x1A", "[S]|a=1|b=2|"},
      {"Ctrl-Z inside a line is kept", "[S]\r\n\x1A\x1A\r\n", "[S]|\x1A\x1A|"},
      {"raw lines kept byte for byte", "[S]\r\n; note\r\nno equals\r\n a = b \r\n", "[S]|; note|no equals| a = b |"},
      {"empty brackets name a section", "[]\r\na=1\r\n", "[]|a=1|"},
      {"blanks inside brackets belong to the name", "[ S ]\r\na=1\r\n", "[ S ]|a=1|"},
      {"blank before [ or text after ] is a line", "[S]\r\n [T]\r\n[U] x\r\n", "[S]| [T]|[U] x|"},
      {"lone bracket is a line", "[S]\r\n[\r\n]\r\n", "[S]|[|]|"},
      {"section without lines is not shown", "[E]\r\n[S]\r\na=1\r\n", "[S]|a=1|"},
      {"later duplicates dropped with their lines", "[Dup]\r\na=1\r\n[S]\r\nb=2\r\n[DUP]\r\nc=3\r\n[dup]\r\nd=4\r\n",
       "[Dup]|a=1||[S]|b=2|"},
      {"byte-order mark skipped", "\xEF\xBB\xBF[S]\r\na=1\r\n", "[S]|a=1|"},
      {"UTF-8 names kept", "[Bilder \xC3\x84]\r\nk\xC3\xA4=\xE2\x82\xAC\r\n", QString::fromUtf8("[Bilder Ä]|kä=€|")},
  };
  // The case name is printed on failure, as the inputs hold control bytes that are hard to read.
  for (const auto& c : cases) EXPECT_EQ(Image(c.input), c.image) << c.name;
}

TEST(BigIniLoad, MissingFileIsEmptyAndFolderIsAnError) {
  TempIni ini;
  {
    TBigIniFile file(ini.path());
    // ReadSections replaces the content of the list, so "stale" must vanish. ReadSection, in
    // contrast, appends.
    QStringList sections{QStringLiteral("stale")};
    file.ReadSections(sections);
    EXPECT_TRUE(sections.isEmpty());
    EXPECT_EQ(file.ReadString("S", "a", "dflt"), "dflt");
    EXPECT_EQ(file.ReadInteger("S", "a", 7), 7);
  }
  // Checked after the block, when the destructor has had its chance to write.
  EXPECT_FALSE(QFile::exists(ini.path())) << "reading alone must not create the file";
  // A missing file is a normal start, but a path that exists and cannot be read as a file must
  // raise.
  EXPECT_THROW(TBigIniFile file(ini.folder()), EInOutError);
}

TEST(BigIniLoad, FailedLoadNeverOverwritesTheFile) {
  TempIni ini;
  TBigIniFile file(QString{});
  // The failed load must leave no file name behind. Otherwise the next flush would put nearly
  // empty content over a file that was not read.
  EXPECT_THROW(file.SetFileName(ini.folder()), EInOutError);
  EXPECT_TRUE(file.FileName().isEmpty());
  file.WriteString("S", "a", "1");
  // With no name there is no target, so the pending change is not written and nothing is raised.
  EXPECT_NO_THROW(file.UpdateFile());
}

TEST(BigIniRead, KeysAndSectionsIgnoreAsciiCaseOnly) {
  TempIni ini;
  ini.write("[Pictures]\r\nCaption=first\r\ncaption=second\r\n[\xC3\x84rger]\r\nK=u\r\n");
  TBigIniFile file(ini.path());
  // Both lines match once case is ignored, and the first one in the file answers, even for a
  // request spelt just like the second.
  EXPECT_EQ(file.ReadString("PICTURES", "CAPTION", "-"), "first");
  EXPECT_EQ(file.ReadString("pictures", "caption", "-"), "first");
  EXPECT_EQ(file.ReadString(QString::fromUtf8("Ärger"), "k", "-"), "u");
  // "RGER" would fold to "rger", but "ä" and "Ä" are different bytes, so the section is not found.
  EXPECT_EQ(file.ReadString(QString::fromUtf8("äRGER"), "k", "-"), "-") << "only a-z fold";
}

TEST(BigIniRead, KeyIsTheTextBeforeTheFirstEquals) {
  TempIni ini;
  ini.write("[S]\r\na = 1\r\nurl=x=y=z\r\nbare\r\n=anon\r\nempty=\r\n");
  TBigIniFile file(ini.path());
  // Blanks around "=" are not trimmed. The line "a = 1" has the key "a " and the value " 1".
  EXPECT_EQ(file.ReadString("S", "a", "dflt"), "dflt");
  EXPECT_EQ(file.ReadString("S", "a ", "dflt"), " 1");
  EXPECT_EQ(file.ReadString("S", "url", ""), "x=y=z");
  EXPECT_EQ(file.ReadString("S", "bare", "dflt"), "dflt") << "lines without = never match";
  // A key ends at the first "=", so a name that contains one cannot match.
  EXPECT_EQ(file.ReadString("S", "url=x", "dflt"), "dflt");
  EXPECT_EQ(file.ReadString("S", "empty", "dflt"), "");
  // The key exists with an empty value. ReadString returns that value, but it is no number, so
  // ReadInteger falls back to 42.
  EXPECT_EQ(file.ReadInteger("S", "empty", 42), 42);

  QStringList keys{QStringLiteral("kept")};
  file.ReadSection("s", keys);
  // There is one entry per line. Both "bare" and "=anon" give an empty key, and "kept" shows that
  // the list is appended to.
  EXPECT_EQ(keys, (QStringList{"kept", "a ", "url", "", "", "empty"}));
  QStringList values;
  file.ReadSectionValues("S", values);
  EXPECT_EQ(values, (QStringList{"a = 1", "url=x=y=z", "bare", "=anon", "empty="}));
  file.ReadSection("missing", values);
  // An unknown section leaves the list as it was: the five lines read before are still there.
  EXPECT_EQ(values.size(), 5);

  // a blank-spelt key is another key: writing the plain one appends a second line
  file.WriteString("S", "a", "2");
  QStringList image;
  file.GetStrings(image);
  EXPECT_EQ(image, (QStringList{"[S]", "a = 1", "url=x=y=z", "bare", "=anon", "empty=", "a=2", ""}));
}

TEST(BigIniRead, IntegerAndBoolConversion) {
  // The hexadecimal forms follow different rules: "$" may follow blanks or a minus, "0x" must open
  // the text. Hex digits fill 32 bits, so $FFFFFFFF is -1 while $100000000 is too large. Decimal
  // text outside the int range gives the default instead of wrapping.
  const struct {
    const char* text;
    int expected;  // 99 is the default passed in
  } cases[] = {
      {"0", 0},           {"12", 12},        {"-5", -5},         {"+5", 5},         {"007", 7},
      {" 12", 12},        {"\t \t12", 12},   {"12 ", 99},        {"12a", 99},       {"abc", 99},
      {"", 99},           {"-", 99},         {"$", 99},          {"0x", 99},        {"1.5", 99},
      {"0x1F", 31},       {"0X1f", 31},      {"$1F", 31},        {"$1f", 31},       {"-$10", -16},
      {" 0x10", 99},      {"0x-1", 99},      {"-0x10", 99},      {" $10", 16},      {"$FFFFFFFF", -1},
      {"$100000000", 99}, {"2147483647", 2147483647},           {"2147483648", 99},
      {"-2147483648", -2147483647 - 1},      {"-2147483649", 99}, {"99999999999999999999", 99},
      {"- 5", 99},        {"true", 99},
  };
  // Declared before the file object and so destroyed after it: the flush in the destructor still
  // finds the folder.
  TempIni ini;
  TBigIniFile file(ini.path());
  for (const auto& c : cases) {
    file.WriteString("S", "k", QString::fromLatin1(c.text));
    EXPECT_EQ(file.ReadInteger("S", "k", 99), c.expected) << "text \"" << c.text << "\"";
  }
  // Reading with both defaults separates a real value from a fallback. "0x0" is false both times,
  // while "true" is no number and returns whatever default is passed.
  const struct {
    const char* text;
    bool whenDefaultFalse, whenDefaultTrue;
  } bools[] = {{"1", true, true},     {"0", false, false}, {"2", true, true}, {"-1", true, true},
               {"true", false, true}, {"", false, true},   {"0x0", false, false}};
  for (const auto& b : bools) {
    file.WriteString("S", "b", QString::fromLatin1(b.text));
    EXPECT_EQ(file.ReadBool("S", "b", false), b.whenDefaultFalse) << b.text;
    EXPECT_EQ(file.ReadBool("S", "b", true), b.whenDefaultTrue) << b.text;
  }
  EXPECT_TRUE(file.ReadBool("S", "missing", true));
}

TEST(BigIniRead, ColoursByNameOrNumber) {
  TempIni ini;
  ini.write("[C]\r\nFore=clWindowText\r\nBack=$00FF8000\r\nBad=reddish\r\nLower=clred\r\n");
  TBigIniFile file(ini.path());
  EXPECT_EQ(file.ReadColor("C", "Fore", clBlack), clWindowText);
  EXPECT_EQ(file.ReadColor("C", "Back", clBlack), 0x00FF8000);
  // Colour names ignore case, as keys do.
  EXPECT_EQ(file.ReadColor("C", "Lower", clBlack), clRed);
  EXPECT_EQ(file.ReadColor("C", "Missing", clWindow), clWindow);
  // Text that is neither a name nor a number raises, where ReadInteger would quietly return the
  // default.
  EXPECT_THROW(file.ReadColor("C", "Bad", clBlack), EConvertError);
  file.WriteColor("C", "Fore", clHighlight);
  file.WriteColor("C", "Back", 0x00123456);
  QStringList values;
  file.ReadSectionValues("C", values);
  // A colour with a name is written by name, another one as $ and eight hex digits. mid(0, 2)
  // picks the two lines that were rewritten.
  EXPECT_EQ(values.mid(0, 2), (QStringList{"Fore=clHighlight", "Back=$00123456"}));
}

TEST(BigIniRead, RawValuesOfOnePassReadWhatReadStringReads) {
  TempIni file;
  // "Caption" and "Cartoon" share length, first, second and last letter.
  file.write("[E]\r\nno equals here\r\ncartoon=drawn\r\nCAPTION=First\r\nCaption=Second\r\n"
             "Empty=\r\nZoe=Zo\xC3\xAB\r\n=nameless\r\n");
  TBigIniFile ini(file.path());
  // The order of the keys fixes the meaning of the results: values[i] belongs to the i-th key, and
  // idents below must repeat that order.
  static const TIniKeySet keys{"Caption", "Cartoon", "Empty", "Missing", "zoe"};
  // One view for each key of the set. A view owns no bytes, so its text lives no longer than the
  // data it points to.
  QByteArrayView values[5];
  ASSERT_TRUE(ini.ReadRawValues(QStringLiteral("e"), keys, values));
  const char* const idents[] = {"Caption", "Cartoon", "Empty", "Missing", "zoe"};
  for (int i = 0; i < 5; ++i) {
    const QString ident = QString::fromLatin1(idents[i]);
    const QString expected = ini.ReadString(QStringLiteral("E"), ident, QStringLiteral("<none>"));
    // A null view stands for a missing key and is matched with the default that ReadString
    // returns. An empty view that is not null means "key=" with nothing behind it.
    EXPECT_EQ(values[i].isNull() ? QStringLiteral("<none>") : IniText(values[i]), expected) << idents[i];
  }
  EXPECT_EQ(IniText(values[0]), "First");  // the first line of a key counts
  EXPECT_FALSE(values[2].isNull());        // present but empty is not missing
  EXPECT_TRUE(values[3].isNull());
  EXPECT_EQ(IniText(values[4]), QString::fromUtf8("Zoë"));

  // The views still hold the results of the call before. A missing section must return false and
  // also reset all five, or old values would pass for new ones.
  EXPECT_FALSE(ini.ReadRawValues(QStringLiteral("Nowhere"), keys, values));
  for (const QByteArrayView& value : values) EXPECT_TRUE(value.isNull());
}

}  // namespace
