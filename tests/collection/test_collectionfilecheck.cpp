/*
 * Tests how a collection file is told from any other file by its content. A collection needs a
 * section header alone on its line and must hold no NUL byte. ReadsAsCollectionText judges a whole
 * text, TCollectionTextScan must reach the same answer from blocks passed to Feed in order, and
 * CollectionFileProblem turns the answer for a file into a message, empty when there is no
 * problem.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "collection/collectionfilecheck.h"
#include "support/files.h"

TEST(CollectionFileCheck, OnlyTextWithASectionHeaderReadsAsACollection) {
  // Texts with NUL bytes are built with an explicit length, as a plain literal would end at its
  // first NUL. Other lines may stand before the header, as "x=1" does, but a single blank in front
  // of the header on its own line disqualifies it.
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
  for (const auto& c : cases) {
    EXPECT_EQ(ReadsAsCollectionText(c.text), c.collection) << c.what;
    // A file is read in blocks: wherever a block ends, the answer is the same.
    for (qsizetype split = 0; split <= c.text.size(); ++split) {
      // Each split needs a fresh scan, since the scan carries its state from one Feed to the next.
      // The cuts fall inside the header, inside the byte-order mark and between CR and LF, and at
      // both ends one block is empty.
      TCollectionTextScan scan;
      scan.Feed(QByteArrayView(c.text).first(split));
      scan.Feed(QByteArrayView(c.text).sliced(split));
      EXPECT_EQ(scan.Collection(), c.collection) << c.what << " split at " << split;
    }
  }
}

TEST(CollectionFileCheck, TheProblemNamesTheFile) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.Pictavo"), bad = dir.filePath("bad.Pictavo");
  testsupport::WriteBytes(good, "[Header]\r\n");
  testsupport::WriteBytes(bad, "no header");
  EXPECT_EQ(CollectionFileProblem(good), QString());
  EXPECT_EQ(CollectionFileProblem(bad),
            "\"" + bad + "\" is not a collection file; it was not opened and was left as it is.");
  // A file that cannot be read gets a different message from one that was read and refused.
  EXPECT_TRUE(CollectionFileProblem(dir.filePath("none.Pictavo")).startsWith("Could not read \""));
}

TEST(CollectionFileCheck, AFileOfAnotherKindIsRefusedFromItsStart) {
  QTemporaryDir dir;
  // Sparse: four gigabytes of zeros that take no room on the disk.
  const QString zeros = dir.filePath("zeros.Pictavo");
  {
    QFile file(zeros);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 4 << 30 does not fit in a 32-bit int. The first byte
    // is already a NUL, so a check that stops there never has to go through the rest.
    ASSERT_TRUE(file.resize(qint64(4) << 30));
  }
  EXPECT_EQ(CollectionFileProblem(zeros),
            "\"" + zeros + "\" is not a collection file; it was not opened and was left as it is.");
  // A NUL far past the start still refuses a file that begins as a collection.
  const QString late = dir.filePath("late.Pictavo");
  // The header alone would pass, and the NUL lies beyond three times kCollectionStartBytes, so
  // looking only at the start of the file is not enough.
  testsupport::WriteBytes(late, "[Header]\r\n" + QByteArray(kCollectionStartBytes * 3, 'x') + QByteArray(1, '\0'));
  EXPECT_NE(CollectionFileProblem(late), QString());
}
