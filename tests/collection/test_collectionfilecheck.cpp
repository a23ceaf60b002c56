#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "collection/collectionfilecheck.h"
#include "support/files.h"

TEST(CollectionFileCheck, OnlyTextWithASectionHeaderReadsAsACollection) {
  const struct {
    const char* what;
    QByteArray text;
    bool collection;
  } cases[] = {
      {"plain collection", "[Header]\r\nA=1\r\n", true},
      {"blank lines and comments first", "\r\n; notes\n\n# more\r\n[Sections]\r\nCount=0\r\n", true},
      {"byte-order mark before the header", "\xEF\xBB\xBF[Header]\r\n", true},
      {"windows-1252 bytes", "[Caf\xE9]\r\nTitle=\xE9t\xE9\r\n", true},
      {"LF and CR line ends", "x=1\r[S]\ny=2", true},
      {"empty file", "", false},
      {"text without a header", "Count=3\r\n1=a\r\n", false},
      {"header not alone on its line", " [Header]\r\n[Header] x\r\n", false},
      {"NUL byte after a header", QByteArray("[Header]\r\nA=\0\r\n", 15), false},
      {"picture", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR[x]\n", 20), false},
      {"UTF-16 text", QByteArray("[\0H\0]\0\r\0\n\0", 10), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadsAsCollectionText(c.text), c.collection) << c.what;
}

TEST(CollectionFileCheck, TheProblemNamesTheFile) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.Pictavo"), bad = dir.filePath("bad.Pictavo");
  testsupport::WriteBytes(good, "[Header]\r\n");
  testsupport::WriteBytes(bad, "no header");
  EXPECT_EQ(CollectionFileProblem(good), QString());
  EXPECT_EQ(CollectionFileProblem(bad),
            "\"" + bad + "\" is not a collection file; it was not opened and was left as it is.");
  EXPECT_TRUE(CollectionFileProblem(dir.filePath("none.Pictavo")).startsWith("Could not read \""));
}
