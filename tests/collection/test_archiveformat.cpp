/*
 * Tests the parts a collection's archive is made from, and the report of files that are missing.
 * TArchiveNames hands out folder and member names that do not clash, and a member name of that
 * form is what PointEntryAtMember splits into an entry's Path and Filename. ReduceCollectionCopy
 * edits an open TBigIniFile, whose changes reach the disk through UpdateFile. For the report,
 * MissingFileLine makes the lines that MissingReportText lays out as text or HTML, and
 * TFileExistence has to agree with IsExistingFile on each path tried.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "collection/archiveformat.h"
#include "collection/entryrow.h"
#include "collection/missingreport.h"
#include "shared/bigini.h"
#include "support/files.h"

namespace {

TEST(ArchiveFormat, SectionsGetDistinctFoldersAndFilesDistinctNames) {
  // The names given here count as taken from the start. The object remembers what it has handed
  // out, so each answer below depends on the calls before it and their order matters.
  TArchiveNames names({"Trip.Pictavo"});
  // Two sections whose safe names coincide, and one that would clash with the collection copy.
  EXPECT_EQ(names.SectionFolder("a/b"), "a_b");
  // Section "a/b" already holds the folder a_b, because its slash became an underscore. "a_b" is
  // another section and so gets a number.
  EXPECT_EQ(names.SectionFolder("a_b"), "a_b (2)");
  EXPECT_EQ(names.SectionFolder("A/B"), "a_b");  // the same section, ignoring case
  EXPECT_EQ(names.SectionFolder("trip.pictavo"), "trip.pictavo (2)");

  // Files of one name from different folders, in any letter case, and one without extension.
  EXPECT_EQ(names.FileMember("a_b", "x.jpg"), "a_b/x.jpg");
  // Clashes ignore case but the spelling asked for is kept, with the number before the last
  // extension. The next x.jpg gets (3), since (2) went to X.JPG.
  EXPECT_EQ(names.FileMember("a_b", "X.JPG"), "a_b/X (2).JPG");
  EXPECT_EQ(names.FileMember("a_b", "x.jpg"), "a_b/x (3).jpg");
  // Numbers are counted per folder, so x.jpg is still free in this one.
  EXPECT_EQ(names.FileMember("a_b (2)", "x.jpg"), "a_b (2)/x.jpg");
  // The backslash is replaced, which keeps the name a single path part inside its folder. The next
  // call clashes with the result, and its number goes at the very end although the name holds
  // dots.
  EXPECT_EQ(names.FileMember("a_b", "..\\up"), "a_b/.._up");
  EXPECT_EQ(names.FileMember("a_b", ".._up"), "a_b/.._up (2)");
  EXPECT_EQ(names.FileMember("a_b", "a.b.jpg"), "a_b/a.b.jpg");
  EXPECT_EQ(names.FileMember("a_b", "a.b.jpg"), "a_b/a.b (2).jpg");
}

TEST(ArchiveFormat, CopyNameIsTheArchiveBaseNameWithTheCollectionExtension) {
  // Only the last extension is exchanged; the dot in "My.Trip" belongs to the base name.
  EXPECT_EQ(ArchiveCopyName("/x/My.Trip.pvArchive", ".Pictavo"), "My.Trip.Pictavo");
  EXPECT_EQ(ArchiveCopyName("/x/Films.fvArchive", ".Filmavo"), "Films.Filmavo");
}

TEST(ArchiveFormat, ReducedCopyLeavesOutThePersonalSectionsAndRepointsEntries) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/c.Pictavo";
  testsupport::WriteBytes(file,
                          "[Header]\r\nCreatedBy=me\r\nCreatedOn=box\r\nUniqueCollectionID={X}\r\n\r\n"
                          "[Settings]\r\nLastSection=1\r\n\r\n[Browser]\r\nIndex=3\r\n\r\n"
                          "[Properties_Options]\r\nScan=1\r\n\r\n[Properties]\r\nTitle=T\r\n\r\n"
                          "[S_{G}]\r\nPath=/photos/\r\nFilename=a.jpg\r\nCaption=c\r\n");
  {
    // The inner block ends this object before the file is opened again, so the checks below see
    // what UpdateFile wrote and not values held in memory.
    TBigIniFile ini(file);
    ReduceCollectionCopy(ini);
    PointEntryAtMember(ini, "S_{G}", "S (2)/a (2).jpg");
    ini.UpdateFile();
  }
  TBigIniFile ini(file);
  QStringList sections;
  ini.ReadSections(sections);
  // Properties stays while Properties_Options goes, so sections must be matched by their whole
  // name and not by a prefix.
  EXPECT_EQ(sections, QStringList({"Header", "Properties", "S_{G}"}));
  // A missing key would read as "absent". All four must therefore be present and blank, even
  // CreatedDate and Created, which the file above does not contain.
  for (const char* key : {"CreatedBy", "CreatedOn", "CreatedDate", "Created"})
    EXPECT_EQ(ini.ReadString("Header", key, "absent"), "") << key;
  EXPECT_EQ(ini.ReadString("Header", "UniqueCollectionID", ""), "{X}");
  EXPECT_EQ(ini.ReadString("Properties", "Title", ""), "T");
  EXPECT_EQ(ini.ReadString("S_{G}", "Path", ""), "S (2)/");
  EXPECT_EQ(ini.ReadString("S_{G}", "Filename", ""), "a (2).jpg");
  EXPECT_EQ(ini.ReadString("S_{G}", "Caption", ""), "c");
}

TEST(ArchiveFormat, EntryFileLocationResolvesRelativePaths) {
  // The collection folder comes without a closing slash. An empty path means that folder itself,
  // and ".." is resolved, so "../up/" from /coll/in gives /coll/up.
  EXPECT_EQ(EntryFileLocation("pics", "a.jpg", "/coll"), "/coll/pics/a.jpg");
  EXPECT_EQ(EntryFileLocation("", "a.jpg", "/coll"), "/coll/a.jpg");
  EXPECT_EQ(EntryFileLocation("/abs/", "a.jpg", "/coll"), "/abs/a.jpg");
  EXPECT_EQ(EntryFileLocation("../up/", "a.jpg", "/coll/in"), "/coll/up/a.jpg");
}

TEST(MissingReport, PlainTextAndHtmlLines) {
  // The lines stay unescaped here because one list serves both forms of the report; the HTML form
  // escapes them itself. An empty height still leaves its place, as in "(10 x )".
  const QStringList missing = {MissingFileLine("S", "<b>.jpg", "10", "", "Unknown"),
                               MissingFileLine("a&b", "c.jpg", "1", "2", "ff")};
  EXPECT_EQ(missing[0], "[S] - <b>.jpg - (10 x ) - MD5: Unknown");

  // The file's bytes, split back into its lines: each line ends in CR LF, the last one too.
  const auto lines = [](const QByteArray& bytes) {
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The closing CR LF makes split return one empty piece at the end, which is dropped so that
    // the sizes and indexes below count real lines.
    QStringList split = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    split.removeLast();
    return split;
  };
  const QStringList text = lines(MissingReportText("c<1>.Pictavo", "D", missing, false));
  EXPECT_EQ(text, QStringList({"Missing Report for (c<1>.Pictavo)", "Generated: D", "Files Needed: 2", "", "",
                               "Missing File List", "=================", missing[0], missing[1],
                               "=================", "Report Ends"}));

  const QStringList html = lines(MissingReportText("c<1>.Pictavo", "D", missing, true));
  // An assertion that stops the test, since the lines below index into the list.
  ASSERT_EQ(html.size(), 13);
  EXPECT_EQ(html[0], "<html><head><title>Missing Report for (c&lt;1&gt;.Pictavo)</title></head>");
  EXPECT_EQ(html[4], "<h2>Files Needed: 2</h2>");
  EXPECT_EQ(html[5], "<p>&nbsp;</p>");
  EXPECT_EQ(html[7], "<ol>");
  EXPECT_EQ(html[8], "         <li>[S] - &lt;b&gt;.jpg - (10 x ) - MD5: Unknown</li>");
  EXPECT_EQ(html[9], "         <li>[a&amp;b] - c.jpg - (1 x 2) - MD5: ff</li>");
  EXPECT_EQ(html.mid(10), QStringList({"</ol>", "</body>", "</html>"}));

  // Text beyond Latin-1 and beyond the first plane is written as UTF-8.
  const QString wide = QString::fromUtf8("[S] - \xC3\xA9t\xC3\xA9 \xF0\x9F\x93\xB7.jpg - (1 x 2) - MD5: ff");
  EXPECT_TRUE(MissingReportText("c", "D", {wide}, false).contains(wide.toUtf8() + "\r\n"));
}

TEST(MissingReport, FileExistenceGivesTheAnswerOfIsExistingFile) {
  QTemporaryDir dir;
  const QString root = dir.path() + "/";
  ASSERT_TRUE(QDir(root).mkpath("here/sub"));
  testsupport::WriteBytes(root + "here/a.jpg", "x");
  TFileExistence existence;
  // In this order: a missing folder and the folders inside it, then folders that exist.
  const std::vector<std::pair<QString, bool>> cases = {
      {root + "gone/a.jpg", false}, {root + "gone/x/b.jpg", false}, {root + "gone/x/y/", false},
      {root + "here/sub/../a.jpg", true}, {root + "gone/../here/a.jpg", false}, {root + "here/a.jpg", true},
      {root + "here/b.jpg", false}, {root + "here/sub", false},   {root + "here/", false},
      {root + "here/a.jpg/x", false}, {QString(), false},         {root + "here/a.jpg", true}};
  // One TFileExistence answers all the cases, so whatever it keeps from one question must not
  // spoil a later one. The path through gone/.. is false although here/a.jpg exists, because the
  // folder it passes through does not.
  for (const auto& [path, exists] : cases) {
    EXPECT_EQ(existence.IsFile(path), exists) << qPrintable(path);
    EXPECT_EQ(IsExistingFile(path), exists) << qPrintable(path);
  }
  // A new pass sees a folder that appeared since.
  ASSERT_TRUE(QDir(root).mkpath("gone"));
  testsupport::WriteBytes(root + "gone/c.jpg", "x");
  EXPECT_TRUE(TFileExistence().IsFile(root + "gone/c.jpg"));
}

TEST(MissingReport, HtmlIsChosenByExtensionInAnyCase) {
  for (const char* name : {"r.html", "r.HTM", "/x/y.Html"}) EXPECT_TRUE(IsHtmlReportName(name)) << name;
  // The last extension decides and needs its dot, so "html" and "r.html.txt" are both refused.
  for (const char* name : {"r.txt", "r.log", "html", "r.html.txt"}) EXPECT_FALSE(IsHtmlReportName(name)) << name;
}

}  // namespace
