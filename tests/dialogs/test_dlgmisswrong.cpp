/*
 * Checks a report of missing or wrong-sized files on two levels: the CSV text built for one row,
 * and the dialog that lists the rows and exports them. A table feeds rows straight to the line
 * formatter. The dialog tests share a fixture that owns a temporary folder and adds the same two
 * rows, then run the dialog with answers prepared in advance, because exec() does not return until
 * something closes it. What they compare is the column model, the count of answered dialogs and
 * the bytes left on disk.
 */
#include "dialogs/dlgmisswrong.h"
#include "dialogs/misswrongcsv.h"

#include "collection/entryrow.h"
#include "dialog_answers.h"
#include "widgets/entrylist.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QToolButton>

using namespace dlgtest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// The sub-items run path, size, width, height, hash, section, notes. The file name is held apart,
// so sub-item 5 is the section although the view shows it in column 6.
TListItem ReportRow(const QString& file, const QStringList& subItems) {
  TListItem row;
  row.SetFileName(file);
  row.SubItems = subItems;
  row.ImageIndex = 5;
  return row;
}

}  // namespace

// In these cases the path and the notes are quoted whatever they hold, while the fields between
// them are quoted when they contain a comma, a quote or a line break. A quote inside a field is
// doubled, and a missing slash is added between folder and file unless the folder is empty. A row
// with just a path still gives seven fields, so its line has six commas and ends in a quoted empty
// note.
TEST(MissWrongCsv, QuotesFieldsThatWouldShiftTheColumns) {
  const struct {
    const char* what;
    TListItem row;
    QString line;
  } cases[] = {
      {"plain row",
       ReportRow("a.jpg", {"/pics/", "1024", "640", "480", "M", "Trees", "N"}),
       R"("/pics/a.jpg",1024,640,480,M,Trees,"N")"},
      {"folder without its slash, empty notes",
       ReportRow("a.jpg", {"/pics", "1024", "640", "480", "M", "Trees", ""}),
       R"("/pics/a.jpg",1024,640,480,M,Trees,"")"},
      {"empty folder", ReportRow("a.jpg", {"", "1", "2", "3", "M", "S", "N"}),
       R"("a.jpg",1,2,3,M,S,"N")"},
      {"comma and quote in the path",
       ReportRow("say \"hi\", ok.jpg", {"/a,b/", "1", "2", "3", "M", "S", "N"}),
       R"("/a,b/say ""hi"", ok.jpg",1,2,3,M,S,"N")"},
      {"comma and quote in the section",
       ReportRow("a.jpg", {"/p/", "1", "2", "3", "M", "Trees, \"old\"", "N"}),
       R"("/p/a.jpg",1,2,3,M,"Trees, ""old""","N")"},
      {"quote and comma in the notes",
       ReportRow("a.jpg", {"/p/", "1", "2", "3", "M", "S", "5\" wide, - Size Wrong"}),
       R"("/p/a.jpg",1,2,3,M,S,"5"" wide, - Size Wrong")"},
      {"line break in a value",
       ReportRow("a.jpg", {"/p/", "1", "2", "3", "M", "two\r\nlines", "N"}),
       "\"/p/a.jpg\",1,2,3,M,\"two\r\nlines\",\"N\""},
      {"missing file row",
       ReportRow("a.jpg - Missing", {"Missing FIle", "Missing File", "Missing File",
                                     "Missing File", "Missing File", "Trees", "File Missing"}),
       R"("Missing FIle/a.jpg - Missing",Missing File,Missing File,Missing File,Missing File,Trees,"File Missing")"},
      {"wrong size", ReportRow("a.jpg", {"/p/", "10 Actual 12", "2", "3", "M", "S", " - Size Wrong"}),
       R"("/p/a.jpg",10 Actual 12,2,3,M,S," - Size Wrong")"},
      {"short row", ReportRow("a.jpg", {"/p/"}), R"("/p/a.jpg",,,,,,"")"},
  };
  for (const auto& c : cases) EXPECT_EQ(MissWrongCsvLine(c.row), c.line) << c.what;
}

class DLGMissWrong : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  static void Fill(TfrmDLGMissWrong& dlg) {
    dlg.Rows().Add() =
        ReportRow("a.jpg", {"/pics/", "1024", "640", "480", "M", "Trees", ""});
    // The comma in this file name sends the exported row through the quoting rules.
    TListItem missing = ReportRow("b, c.jpg - Missing", {"Missing FIle", "Missing File",
                                                         "Missing File", "Missing File",
                                                         "Missing File", "Sky", "File Missing"});
    missing.ImageIndex = 0;
    dlg.Rows().Add() = missing;
  }
  // Deleted with its contents when the fixture dies, so a test starts with an empty folder and can
  // list exactly what the export left.
  QTemporaryDir FDir;
};

TEST_F(DLGMissWrong, ShowsTheReportColumnsAndClosesByItsOneButton) {
  TfrmDLGMissWrong dlg;
  Fill(dlg);
  EXPECT_EQ(dlg.windowTitle(), "Missing / Wrong Report");
  const struct {
    const char* caption;
    int width;
    bool centred;
  } columns[] = {{"Filename", 250, false}, {"Path", 250, false},  {"Size (Bytes)", 100, true},
                 {"Width", 100, true},     {"Height", 100, true}, {"MD5 Hash", 250, true},
                 {"Section", 250, false},  {"Notes", 250, false}};
  ASSERT_EQ(testsupport::child<TEntryListView>(&dlg, "lvContents")->ColumnCount(), 8);
  for (int i = 0; i < 8; ++i) {
    const auto& model = dlg.Rows();
    EXPECT_EQ(model.headerData(i, Qt::Horizontal).toString(), columns[i].caption);
    EXPECT_EQ(testsupport::child<TEntryListView>(&dlg, "lvContents")->columnWidth(i), columns[i].width) << columns[i].caption;
    // Alignment is asked of a cell here, not of the header, so this needs the row that Fill()
    // added.
    const auto align = model.data(model.index(0, i), Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_EQ(bool(align & Qt::AlignHCenter), columns[i].centred) << columns[i].caption;
  }
  EXPECT_EQ(dlg.Rows()[1].SubItems[5], "Sky");

  testsupport::ModalAnswer close([](QWidget* w) {
    auto* buttons = w->findChild<QDialogButtonBox*>("ButtonPanel1");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->buttons().size(), 1);
    testsupport::clickButton(w, "CloseButton");
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  EXPECT_TRUE(close.answered());
}

TEST_F(DLGMissWrong, ExportWritesEveryRowWithCrLfReplacingTheChosenFile) {
  TfrmDLGMissWrong dlg;
  Fill(dlg);
  // Longer than the text exported, so old bytes left after the new ones would show in the
  // comparison.
  WriteBytes(Path("report.csv"), QByteArray(500, 'z'));
  const QByteArray expected =
      "\"/pics/a.jpg\",1024,640,480,M,Trees,\"\"\r\n"
      "\"Missing FIle/b, c.jpg - Missing\",Missing File,Missing File,Missing File,Missing File,"
      "Sky,\"File Missing\"\r\n";
  // The typed name "fresh" must come out as fresh.csv, and the existing report.csv brings one
  // question more: two answers for the first name, three for the second.
  for (const char* typed : {"fresh", "report.csv"}) {
    std::vector<Answer> answers = {
        [&](QWidget* w) {
          testsupport::clickButton(w, "btnSaveAsCSV");
          testsupport::clickButton(w, "CloseButton");
        },
        Choose(Path(typed)),
    };
    const bool exists = QFileInfo::exists(Path(typed));
    if (exists) answers.push_back(ReplaceFile());
    testsupport::AnswerChain chain(answers);
    dlg.exec();
    EXPECT_EQ(chain.answered(), exists ? 3 : 2) << typed;
  }
  EXPECT_EQ(ReadBytes(Path("fresh.csv")), expected);
  EXPECT_EQ(ReadBytes(Path("report.csv")), expected);
  auto* dlgCSV = dlg.findChild<QFileDialog*>("dlgCSV");
  ASSERT_NE(dlgCSV, nullptr);
  EXPECT_EQ(dlgCSV->nameFilters(), QStringList({"Comma Seperated Values (*.csv)"}));
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"fresh.csv", "report.csv"}))
      << "no temporary file is left behind";
}

TEST_F(DLGMissWrong, ExportDoesNothingWithoutRowsOrWhenCancelled) {
  {
    TfrmDLGMissWrong empty;
    // Would reject a file dialog if one opened, so a wrong result fails the check instead of
    // blocking the click.
    testsupport::ModalAnswer none([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, 300);
    empty.findChild<QToolButton*>("btnSaveAsCSV")->click();
    EXPECT_FALSE(none.answered()) << "no rows, no file dialog";
  }

  TfrmDLGMissWrong dlg;
  Fill(dlg);
  Answering({Cancel()}, [&] { dlg.findChild<QToolButton*>("btnSaveAsCSV")->click(); });
  EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
}
