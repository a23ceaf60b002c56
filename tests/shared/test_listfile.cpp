// List files: one item a line, read only from regular files, written keeping what was read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>

#include "platform/errors.h"
#include "shared/listfile.h"
#include "support/files.h"

using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class ListFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    WriteBytes(path, bytes);
    return path;
  }
  QString Fifo() {
    const QString path = dir_.filePath("pipe");
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ListFile, RoundTripAndLineEnds) {
  const QString path = dir_.filePath("list.txt");
  const QStringList items{"first", "", QString::fromUtf8("zweite Zeile ü"), " padded "};
  SaveListFile(path, items);
  EXPECT_EQ(ReadBytes(path), QByteArray("first\r\n\r\nzweite Zeile \xc3\xbc\r\n padded \r\n"));
  QStringList loaded{"kept"};
  ASSERT_TRUE(ReadListFile(path, loaded).Ok());
  EXPECT_EQ(loaded, QStringList({"kept"}) + items);

  // CR LF, LF and a lone CR each end a line; a last line needs no end.
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList items;
  } endings[] = {
      {"mixed", "a\nb\rc\r\n\nd", {"a", "b", "c", "", "d"}},
      {"lone CR", "/p/one.jpg\r/p/two.jpg\r", {"/p/one.jpg", "/p/two.jpg"}},
      {"CR then CR LF", "x\r\r\ny", {"x", "", "y"}},
  };
  for (const auto& c : endings) {
    QStringList read;
    ASSERT_TRUE(ReadListFile(Write("endings", c.bytes), read).Ok());
    EXPECT_EQ(read, c.items) << c.name;
  }

  SaveListFile(path, {});
  EXPECT_EQ(ReadBytes(path), QByteArray());
}

TEST_F(ListFile, FailuresAreReportedAndLeaveTheListAlone) {
  const QString missing = dir_.filePath("missing.txt");
  const QString fifo = Fifo();  // a reader that opened it would wait for a writer forever
  const struct {
    QString path;
    TListFileStatus status;
    QString message;
  } cases[] = {
      {missing, TListFileStatus::Missing,
       "Could not read the list file \"" + missing + "\": No such file or directory"},
      {dir_.path(), TListFileStatus::Failed, "\"" + dir_.path() + "\" is not a regular file."},
      {fifo, TListFileStatus::Failed, "\"" + fifo + "\" is not a regular file."},
      // A device would fill memory without end.
      {"/dev/zero", TListFileStatus::Failed, "\"/dev/zero\" is not a regular file."},
      // A regular file whose reading fails, whoever runs the test.
      {"/proc/self/mem", TListFileStatus::Failed,
       "Could not read the list file \"/proc/self/mem\": Input/output error"},
  };
  for (const auto& c : cases) {
    QStringList list{"kept"};
    const TListFileRead read = ReadListFile(c.path, list);
    EXPECT_EQ(read.Status, c.status) << c.path.toStdString();
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(read.Message, c.message);
    EXPECT_EQ(list, QStringList{"kept"});
  }
}

TEST_F(ListFile, SavingNeverReplacesAFileItCannotRead) {
  const QString fifo = Fifo();
  EXPECT_THROW(SaveListFile(fifo, {"a"}), EInOutError);
  struct stat st;
  ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_THROW(SaveListFile(dir_.filePath("no/such/folder/list.txt"), {"a"}), EInOutError);
  EXPECT_THROW(SaveListFile(dir_.path(), {"a"}), EInOutError);  // a folder is in the way
  EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
}

TEST_F(ListFile, EightBitLinesReadAsTextAndKeepTheirBytes) {
  // Written by an older tool in the Western code page, one line in UTF-8 among them.
  const QString path = Write("legacy.txt", "C:/Bilder/Caf\xE9.jpg\r\nna\xEFve \x80\r\n\xC3\xA9t\xC3\xA9\r\n");
  QStringList items;
  ASSERT_TRUE(ReadListFile(path, items).Ok());
  EXPECT_EQ(items, QStringList({QString::fromUtf8("C:/Bilder/Café.jpg"), QString::fromUtf8("naïve €"),
                                QString::fromUtf8("été")}));

  SaveListFile(path, items);
  EXPECT_EQ(ReadBytes(path), "C:/Bilder/Caf\xE9.jpg\r\nna\xEFve \x80\r\n\xC3\xA9t\xC3\xA9\r\n");

  // Moved items keep their bytes too; new text is UTF-8.
  SaveListFile(path, {items[1], QString::fromUtf8("neu ü"), items[0]});
  EXPECT_EQ(ReadBytes(path), "na\xEFve \x80\r\nneu \xC3\xBC\r\nC:/Bilder/Caf\xE9.jpg\r\n");
}

TEST_F(ListFile, OnlyAMarkAtTheStartOfTheFileIsSkipped) {
  const QString path = Write("marks.txt", "\xEF\xBB\xBF" "first\r\n\xEF\xBB\xBF" "second\r\n");
  QStringList items;
  ASSERT_TRUE(ReadListFile(path, items).Ok());
  EXPECT_EQ(items, QStringList({"first", QStringView(u"\uFEFFsecond").toString()}));
  SaveListFile(path, items);
  EXPECT_EQ(ReadBytes(path), "first\r\n\xEF\xBB\xBF" "second\r\n");
}

TEST_F(ListFile, AFullDiskNamesTheFileAndTheReasonAndKeepsTheOldList) {
  // A list small enough to sit in a write buffer: its failure must not wait, unchecked, for
  // the close.
  const QString path = Write("list.txt", "old\r\n");
  try {
    testsupport::FileSizeLimit limit(1024);
    SaveListFile(path, QStringList(40, QString(100, QLatin1Char('x'))));
    ADD_FAILURE() << "a write past the limit reported success";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Cannot write \"%1\": %2").arg(path, testsupport::SystemReason(EFBIG)));
  }
  EXPECT_EQ(ReadBytes(path), "old\r\n");
}

TEST_F(ListFile, AFirstItemThatBeginsWithAMarkKeepsIt) {
  const QString path = dir_.filePath("mark-first.txt");
  const QStringList items{QStringView(u"\uFEFFfirst").toString(), "second"};
  SaveListFile(path, items);
  QStringList read;
  ASSERT_TRUE(ReadListFile(path, read).Ok());
  EXPECT_EQ(read, items);
  SaveListFile(path, read);  // written again unchanged: the same bytes
  EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF\xEF\xBB\xBF" "first\r\nsecond\r\n");
}

}  // namespace
