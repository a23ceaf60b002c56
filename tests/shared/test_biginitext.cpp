// Text forms in INI files: 8-bit code-page bytes next to UTF-8, and byte-order marks.
#include <gtest/gtest.h>

#include "shared/bigini.h"
#include "test_biginisupport.h"

using bigini_test::TempIni;

namespace {

// A collection written by an older tool in the Western code page, one value in UTF-8.
const QByteArray kLegacy =
    "[Caf\xE9]\r\nTitle=Caf\xE9 \x80 na\xEFve\r\nUtf=\xC3\xA9t\xC3\xA9\r\nK\xFC" "hl=x\r\n\r\n"
    "[L]\r\nCount=2\r\n1=\xC0 la\r\n2=plain\r\n\r\n";

TEST(BigIniText, EightBitBytesReadAsTheirText) {
  TempIni ini;
  ini.write(kLegacy);
  TBigIniFile file(ini.path());
  QStringList sections;
  file.ReadSections(sections);
  EXPECT_EQ(sections, (QStringList{QString::fromUtf8("Café"), "L"}));
  // Names and keys are found by their text, ignoring ASCII case as always.
  EXPECT_EQ(file.ReadString(QString::fromUtf8("CAFé"), "title", ""), QString::fromUtf8("Café € naïve"));
  EXPECT_EQ(file.ReadString(QString::fromUtf8("Café"), "Utf", ""), QString::fromUtf8("été"));
  EXPECT_EQ(file.ReadString(QString::fromUtf8("Café"), QString::fromUtf8("KÜHL"), "?"), "?");
  EXPECT_EQ(file.ReadString(QString::fromUtf8("Café"), QString::fromUtf8("KüHL"), "?"), "x");
  QStringList keys;
  file.ReadSection(QString::fromUtf8("Café"), keys);
  EXPECT_EQ(keys, (QStringList{"Title", "Utf", QString::fromUtf8("Kühl")}));
  QStringList list;
  file.ReadNumberedList("L", list);
  EXPECT_EQ(list, (QStringList{QString::fromUtf8("À la"), "plain"}));
}

TEST(BigIniText, WritingBackWhatWasReadKeepsTheBytes) {
  TempIni ini;
  ini.write(kLegacy);
  {
    TBigIniFile file(ini.path());
    const QString section = QString::fromUtf8("Café");
    file.WriteString(section, "Title", file.ReadString(section, "Title", ""));
    file.WriteString(section, QString::fromUtf8("Kühl"), "x");
    QStringList list;
    file.ReadNumberedList("L", list);
    file.WriteNumberedList("L", list);
    EXPECT_FALSE(file.Modified());
    file.WriteString("Other", "k", "v");  // force a rewrite of the whole file
  }
  EXPECT_EQ(ini.read(), kLegacy + "[Other]\r\nk=v\r\n\r\n");

  {
    TBigIniFile file(ini.path());
    file.WriteString(QString::fromUtf8("café"), "Title", QString::fromUtf8("Café neu"));
    file.WriteNumberedList("L", {"plain", QString::fromUtf8("À la"), QString::fromUtf8("Ü")});
  }
  // New text is UTF-8; the name, the untouched key and the moved item keep their bytes.
  EXPECT_EQ(ini.read(),
            "[Caf\xE9]\r\nTitle=Caf\xC3\xA9 neu\r\nUtf=\xC3\xA9t\xC3\xA9\r\nK\xFC" "hl=x\r\n\r\n"
            "[L]\r\nCount=3\r\n1=plain\r\n2=\xC0 la\r\n3=\xC3\x9C\r\n\r\n[Other]\r\nk=v\r\n\r\n");
}

TEST(BigIniText, OnlyAMarkAtTheStartOfTheFileIsSkipped) {
  TempIni ini;
  const QByteArray bom = "\xEF\xBB\xBF";
  ini.write(bom + "[S]\r\n" + bom + "key=" + bom + "value\r\n[" + bom + "T]\r\na=1\r\n");
  const QString mark(QChar(0xFEFF));
  {
    TBigIniFile file(ini.path());
    QStringList sections;
    file.ReadSections(sections);
    EXPECT_EQ(sections, (QStringList{"S", mark + "T"}));
    QStringList keys;
    file.ReadSection("S", keys);
    EXPECT_EQ(keys, QStringList{mark + "key"});
    EXPECT_EQ(file.ReadString("S", mark + "key", ""), mark + "value");
    EXPECT_EQ(file.ReadString("S", "key", "?"), "?") << "the mark belongs to the key";
    EXPECT_EQ(file.ReadString(mark + "T", "a", ""), "1");
    file.WriteString("S", mark + "key", mark + "value");
    EXPECT_FALSE(file.Modified());
    file.WriteString(mark + "T", "b", mark);
  }
  EXPECT_EQ(ini.read(), "[S]\r\n" + bom + "key=" + bom + "value\r\n\r\n[" + bom + "T]\r\na=1\r\nb=" + bom +
                            "\r\n\r\n");
}

}  // namespace
