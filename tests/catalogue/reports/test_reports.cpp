/*
 * Runs the report commands of the catalogue window on small collections built as text, and checks
 * the two section charts, the report of missing files and the check of stored facts against the
 * files on disk. Each test opens its collection, sets up the answers to the coming dialogs and
 * only then runs the command, because the answers have to be waiting when a dialog appears. What a
 * dialog shows is copied into variables of the test, or into the fixture, and compared after the
 * command has returned.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <QTemporaryDir>

#include <QBarSet>
#include <QChart>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedBarSeries>

#include "catalogue/stopping_form.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgchartreport.h"
#include "dialogs/dlgmisswrong.h"
#include "shared/fileutils.h"
#include "support/commands.h"
#include "catalogue/document_setup.h"

namespace {

using namespace windowtest;

// Entry lines of one section: its numbered list and one entry section per (file, key lines).
QStringList Section(const QString& name, const QList<QPair<QString, QStringList>>& entries) {
  QStringList lines = {"[" + name + "]", QStringLiteral("Count=%1").arg(entries.size())};
  // List numbers start at 1 but keys at 0: two entries of Alpha give 1={Alpha-0} and 2={Alpha-1},
  // and the first entry's own section is then [Alpha_{Alpha-0}].
  for (int i = 0; i < entries.size(); ++i) lines << QStringLiteral("%1={%2-%3}").arg(i + 1).arg(name).arg(i);
  lines << "";
  for (int i = 0; i < entries.size(); ++i) {
    lines << QStringLiteral("[%1_{%1-%2}]").arg(name).arg(i) << "Filename=" + entries[i].first
          << QStringLiteral("GUID={%1-%2}").arg(name).arg(i);
    // The key lines must come before the blank line, while the entry's section is still the
    // current one.
    lines += entries[i].second;
    lines << "";
  }
  return lines;
}

// Holds copies of what a chart dialog displayed, so that the test can compare them once the dialog
// is closed.
struct ChartSeen {
  QStringList marks;
  QString total;
  QList<QColor> colours;
};

// Makes an answer that copies the chart's contents and then accepts the dialog, which lets the
// waiting command go on. It keeps only the pointer, so the ChartSeen must outlive the answer.
Answer ReadChart(ChartSeen* seen) {
  return [seen](QWidget* w) {
    auto* chart = qobject_cast<TfrmDLGChartReport*>(w);
    ASSERT_NE(chart, nullptr) << w->metaObject()->className();
    seen->marks = chart->Marks();
    seen->total = chart->Total();
    // The colours are taken per bar set of the first series; the size chart is expected to have
    // one bar set for each section.
    for (QBarSet* bar : qobject_cast<QStackedBarSeries*>(chart->Chart()->series().value(0))->barSets())
      seen->colours << bar->color();
    chart->accept();
  };
}

using Reports = WindowTest;

// Sizes are added up before they are divided by 1000 and cut off. Alpha has 1500 + 2500 + 999 =
// 4999 bytes, hence 4kb, where cutting off each file first would give 3. Big reaches 5,000,000,000
// bytes, more than 32 bits can hold. In Odd, a size that is not a plain number and a missing one
// both count as 0.
TEST_F(Reports, SizeChartCountsKilobytesAndTotalsBeyondFourGigabytes) {
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=3", "1=Alpha", "2=Big", "3=Odd", ""} +
                      Section("Alpha", {{"a", {"Size=1500"}}, {"b", {"Size=2500"}}, {"c", {"Size=999"}}}) +
                      Section("Big", {{"d", {"Size=3000000000"}}, {"e", {"Size=2000000000"}}}) +
                      Section("Odd", {{"f", {"Size=12kb"}}, {"g", {}}})));
  ChartSeen seen;
  AnswerChain answers({ReadChart(&seen)});
  testsupport::RunNamedCommand(*Form, "actReportSectionSizeBytes");
  EXPECT_EQ(seen.marks, QStringList({"Alpha 4kb", "Big 5,000,000kb", "Odd 0kb"}));
  // The total is cut off in the same way: 5,000,004,999 bytes become 5,000,004 KB.
  EXPECT_EQ(seen.total, "Total Bytes In Collection: 5,000,004 KB in 3 sections.");
  // Every section's bar in a colour of its own, not the form's one red.
  ASSERT_EQ(seen.colours.size(), 3);
  // A set drops duplicates, so a size of 3 proves that no two bars share a colour.
  EXPECT_EQ(QSet<QRgb>({seen.colours[0].rgb(), seen.colours[1].rgb(), seen.colours[2].rgb()}).size(), 3);
  for (const QColor& colour : seen.colours)
    EXPECT_TRUE(colour.red() <= 254 && colour.green() <= 254 && colour.blue() <= 254) << colour.name().toStdString();
}

TEST_F(Reports, CountChartLabelsEachSectionWithItsGroupedCount) {
  QStringList many = {"[Many]", "Count=1234"};
  // arg() fills both places marked %1, which gives lines such as 7=k7. The count goes past 999 so
  // that the thousands separator shows.
  for (int i = 1; i <= 1234; ++i) many << QStringLiteral("%1=k%1").arg(i);
  {
    // The watch lasts only while the collection is opened and is gone before the chart's own
    // answer is set up.
    WarningWatch damaged;  // the listed keys have no entry sections
    OpenCollection(Crlf(QStringList{"[Sections]", "Count=2", "1=Many", "2=Empty", "", "[Empty]", "Count=0", ""} + many));
  }
  ChartSeen seen;
  AnswerChain answers({ReadChart(&seen)});
  testsupport::RunNamedCommand(*Form, "actReportSectionCount");
  EXPECT_EQ(seen.marks, QStringList({"Many 1,234 items", "Empty 0 items"}));
  EXPECT_EQ(seen.total, "Total Items In Collection: 1,234 in 2 sections.");
}

TEST_F(Reports, ChartsWithoutSectionsHaveNothingToReport) {
  OpenCollection("[Sections]\r\nCount=0\r\n");
  WarningWatch warnings;
  testsupport::RunNamedCommand(*Form, "actReportSectionCount");
  testsupport::RunNamedCommand(*Form, "actReportSectionSizeBytes");
  // Each of the two commands gives the same message once, in place of its chart.
  EXPECT_EQ(warnings.Messages(), QStringList(2, "Nothing to report on."));
}

TEST_F(Reports, MissingReportIsHtmlOrPlainTextByExtensionAndOpened) {
  // An entry without a Path is looked for in Folder, so here.jpg counts as present. The other two
  // entries, one with an absolute path and one with a relative path, are the missing ones.
  WriteBytes(Folder + "here.jpg", "x");
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=2", "1=a&b", "2=S", ""} +
                      Section("a&b", {{"<b>.jpg", {"Path=" + Dir + "gone/", "Width=10", "Height=20", "MD5=ff"}}}) +
                      Section("S", {{"here.jpg", {}}, {"lost.jpg", {"Path=sub"}}})));
  // The upper-case extension must select HTML as well; the other extension gives plain text.
  for (const char* name : {"report.HTM", "report.log"}) {
    const QString target = Dir + name;
    // A new catcher for each pass keeps the count of opened files at one.
    OpenCatcher opened;
    AnswerChain answers({Choose({target})});
    testsupport::RunNamedCommand(*Form, "actReportsMissingReport");
    ASSERT_EQ(opened.opened.size(), 1) << name;
    EXPECT_EQ(opened.opened.first().toLocalFile(), target);
    const QStringList lines = QString::fromUtf8(ReadBytes(target)).split("\r\n");
    if (QByteArray(name).endsWith("HTM")) {
      ASSERT_EQ(lines.size(), 14);  // thirteen lines, each ended by CR LF
      EXPECT_EQ(lines[1], "<body>");
      EXPECT_EQ(lines[4], "<h2>Files Needed: 2</h2>");
      // Names from the collection are escaped here, or the <b> of the file name would act as
      // markup. The plain text report below shows the same names unchanged.
      EXPECT_EQ(lines[8], "         <li>[a&amp;b] - &lt;b&gt;.jpg - (10 x 20) - MD5: ff</li>");
      // An entry without stored facts still gets its line, with the width and height left blank
      // and the MD5 given as Unknown.
      EXPECT_EQ(lines[9], "         <li>[S] - lost.jpg - ( x ) - MD5: Unknown</li>");
      EXPECT_EQ(lines[12], "</html>");
    } else {
      EXPECT_EQ(lines[0], "Missing Report for (trip" + TheVariant().CollectionExt + ")");
      EXPECT_EQ(lines[7], "[a&b] - <b>.jpg - (10 x 20) - MD5: ff");
      EXPECT_EQ(lines[8], "[S] - lost.jpg - ( x ) - MD5: Unknown");
      EXPECT_EQ(lines[10], "Report Ends");
    }
  }
}

TEST_F(Reports, AReportNoProgramCanOpenIsWrittenAndTheUserIsToldWhy) {
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=1", "1=S", ""} + Section("S", {{"lost.jpg", {}}})));
  // Without any launcher on the search path the desktop has no program for the report.
  const QByteArray path = qgetenv("PATH");
  // An existing but empty folder as the whole search path means that no launcher can be found.
  QTemporaryDir empty;
  qputenv("PATH", QFile::encodeName(empty.path()));
  const QString target = Dir + "report.txt";
  QString text;
  // The choice of the file comes first and the warning second, as the report is written before it
  // is opened.
  AnswerChain answers({Choose({target}), Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actReportsMissingReport");
  // The search path is put back before the checks, so that later tests in this process can find
  // programs again.
  qputenv("PATH", path);
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(text, "No program is registered to open \"" + target + "\".");
}

TEST_F(Reports, MissingReportWithoutMissingFilesSaysSo) {
  WriteBytes(Folder + "here.jpg", "x");
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=1", "1=S", ""} + Section("S", {{"here.jpg", {}}})));
  // No file choice is set up, because the message is expected in place of the file dialog.
  WarningWatch warnings;
  testsupport::RunNamedCommand(*Form, "actReportsMissingReport");
  EXPECT_EQ(warnings.Messages(), QStringList({"No missing files to generate a report with!"}));
}

// Fixture for the check that compares stored facts with the files. Entry() creates a picture and
// describes it, truthfully or with chosen errors, and Run() performs the check and collects the
// outcome.
class MissingWrong : public WindowTest {
 protected:
  // An entry whose stored facts are those of the picture, with `override` lines replacing some.
  QPair<QString, QStringList> Entry(const QString& name, int seed, const QStringList& changes = {}) {
    const QString file = Picture(name, seed, Folder);
    // The seed sets the picture's width while the height stays 6: seed 2 gives 10 by 6.
    QStringList keys = {QStringLiteral("Size=%1").arg(QFileInfo(file).size()), QStringLiteral("Width=%1").arg(8 + seed),
                        "Height=6", "MD5=" + MD5OfFile(file)};
    // The text before the equals sign selects the line to replace, so "Size=1" takes the place of
    // the true Size line. A change must therefore name Size, Width, Height or MD5, as no other
    // line exists to be found.
    for (const QString& change : changes)
      keys.replace(keys.indexOf(QRegularExpression("^" + change.section('=', 0, 0) + "=.*")), change);
    return {name, keys};
  }
  // Runs the check, answering its question Yes; returns the rows the window listed, or the
  // message when it showed none.
  TListItems* Run(QString* message) {
    SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = true; });
    // The second answer handles both outcomes, a message box or the list of rows, so two answers
    // are used either way.
    AnswerChain answers({Yes(), [this, message](QWidget* w) {
                           if (auto* box = qobject_cast<QMessageBox*>(w)) {
                             *message = box->text();
                             box->accept();
                             return;
                           }
                           auto* dialog = qobject_cast<TfrmDLGMissWrong*>(w);
                           ASSERT_NE(dialog, nullptr);
                           // The rows are copied into the fixture because the dialog does not
                           // outlast the command. They are appended, so a second Run() in one test
                           // would add to the rows of the first.
                           for (int i = 0; i < dialog->Rows().Count(); ++i)
                             FRows.Add() = dialog->Rows()[i];
                           dialog->accept();
                         }});
    testsupport::RunNamedCommand(*Form, "actReportsMissingWrong");
    EXPECT_EQ(answers.answered(), 2);
    return &FRows;
  }
  TListItems FRows;
};

TEST_F(MissingWrong, OnlyTheFirstDifferenceCountsAndEveryEntryIsListed) {
  // sizewidth.png is stored with both a wrong size and a wrong width, to show that the comparison
  // stops at the first difference.
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=2", "1=S", "2=T", ""} +
                      Section("S", {Entry("right.png", 1), Entry("sizewidth.png", 2, {"Size=1", "Width=1,000"}),
                                    Entry("height.png", 3, {"Height=99"})}) +
                      Section("T", {{"lost.png", {"Path=" + Dir + "gone/"}}})));
  QString message;
  TListItems& rows = *Run(&message);
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(rows[0].ImageIndex, 5);
  EXPECT_EQ(rows[0].SubItems[0], Folder);
  EXPECT_EQ(rows[0].SubItems[6], "");

  EXPECT_EQ(rows[1].ImageIndex, 1);
  EXPECT_EQ(rows[1].SubItems[1], "1 Actual " + QString::number(QFileInfo(Folder + "sizewidth.png").size()));
  // The false width of 1,000 is not mentioned, since the size already differed; the column holds
  // the picture's real width, 8 + 2 = 10.
  EXPECT_EQ(rows[1].SubItems[2], "10");
  EXPECT_EQ(rows[1].SubItems[6], " - Size Wrong");

  EXPECT_EQ(rows[2].ImageIndex, 3);
  // A wrong value is shown as the stored one followed by the real one: 99 in the entry against 6
  // in the file.
  EXPECT_EQ(rows[2].SubItems[3], "99 Actual 6");
  EXPECT_EQ(rows[2].SubItems[4], MD5OfFile(Folder + "height.png"));
  EXPECT_EQ(rows[2].SubItems[5], "S");
  EXPECT_EQ(rows[2].SubItems[6], " - Height Wrong");

  EXPECT_EQ(rows[3].FileName(), "lost.png - Missing");
  EXPECT_EQ(rows[3].ImageIndex, 0);
  // A missing file has no facts to show, so the columns hold fixed texts, apart from the section
  // name in column 5.
  EXPECT_EQ(rows[3].SubItems, QStringList({"Missing FIle", "Missing File", "Missing File", "Missing File",
                                           "Missing File", "T", "File Missing"}));
}

// Stopped before its end, the check shows the rows it collected: it cannot vouch for the rest.
TEST_F(MissingWrong, AStoppedCheckShowsItsRowsRatherThanAllRight) {
  // This window takes the place of the fixture's own, so it has to go through FormCreate() before
  // a collection can be opened in it.
  Form = std::make_unique<StoppingForm>(TheVariant(), 1);
  Form->FormCreate();
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=2", "1=S", "2=T", ""} + Section("S", {Entry("right.png", 1)}) +
                      Section("T", {Entry("later.png", 2)})));
  QString message;
  TListItems& rows = *Run(&message);
  // The one row collected is a correct one, yet the all-right message must not appear, because
  // later.png was never checked.
  EXPECT_EQ(message, "");
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows[0].FileName(), "right.png");
}

TEST_F(MissingWrong, AllRightShowsOnlyTheMessage) {
  OpenCollection(Crlf(QStringList{"[Sections]", "Count=1", "1=S", ""} + Section("S", {Entry("right.png", 1)})));
  QString message;
  // The message box branch of Run() returns before any row is copied, so the list stays empty.
  EXPECT_EQ(Run(&message)->Count(), 0);
  EXPECT_EQ(message, "Report came back with all results okay!");
}

}  // namespace
