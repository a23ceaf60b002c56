// Writing: the bytes that reach the disk, when they do, and what a failed write leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include "shared/bigini.h"
#include "platform/errors.h"
#include "test_biginisupport.h"

using bigini_test::TempIni;

namespace {

TEST(BigIniWrite, NewKeysAndSectionsGoToTheEndExistingKeepTheirPlace) {
  TempIni ini;
  // The input has LF endings and a comment between two keys. The rewrite turns the endings into CR
  // LF, keeps the comment in its place and puts one blank line after each section.
  ini.write("[Header]\nCreatedBy=Ann\n; comment\nCount=2\n\n[Main]\nA=1\n");
  {
    TBigIniFile file(ini.path());
    file.WriteString("header", "COUNT", "3");     // replaced in place, spelt as given
    file.WriteString("Header", "CreatedOn", "pc");  // appended to its section
    file.WriteInteger("New", "Width", -40);
    // Flags are stored as 1 and 0, the form that ReadBool takes back as a number.
    file.WriteBool("New", "NSFW", true);
    file.WriteBool("Main", "Flag", false);
    EXPECT_TRUE(file.Modified());
  }
  // Read after the block, since it is the destructor that saves the pending changes.
  EXPECT_EQ(ini.read(),
            "[Header]\r\nCreatedBy=Ann\r\n; comment\r\nCOUNT=3\r\nCreatedOn=pc\r\n\r\n"
            "[Main]\r\nA=1\r\nFlag=0\r\n\r\n"
            "[New]\r\nWidth=-40\r\nNSFW=1\r\n\r\n");
}

TEST(BigIniWrite, LinesBeforeTheFirstHeaderSurviveARewrite) {
  TempIni ini;
  ini.write("; made by hand\n\nnote=kept\n[Header]\nA=1\n");
  {
    TBigIniFile file(ini.path());
    file.WriteString("Header", "UniqueCollectionID", "{X}");
    QStringList names;
    file.ReadSections(names);
    EXPECT_EQ(names, QStringList{"Header"});  // they belong to no section
  }
  // The leading lines come first and are not followed by a blank line. The blank line that stood
  // among them is dropped like other blank lines.
  EXPECT_EQ(ini.read(), "; made by hand\r\nnote=kept\r\n[Header]\r\nA=1\r\nUniqueCollectionID={X}\r\n\r\n");
}

TEST(BigIniWrite, UnchangedValuesNeverRewriteTheFile) {
  TempIni ini;
  // LF endings and a duplicate section: any rewrite would show as CR LF and a dropped copy.
  const QByteArray original = "[S]\na=1\nb=x\n[s]\nc=3\n";
  ini.write(original);
  {
    TBigIniFile file(ini.path());
    // Same key spelling and same value, so this call must not mark the file as modified.
    file.WriteString("S", "a", "1");
    file.WriteInteger("s", "A", 1);  // the same value under a key spelt otherwise is a change
    EXPECT_TRUE(file.Modified());
  }
  // One changed key rewrites the whole file, and the duplicate "[s]" with its "c=3" goes with it,
  // as it was dropped on loading.
  EXPECT_EQ(ini.read(), "[S]\r\nA=1\r\nb=x\r\n\r\n");

  // The first block has rewritten the file, so the original bytes are put back for the second
  // half.
  ini.write(original);
  {
    TBigIniFile file(ini.path());
    file.WriteString("S", "a", "1");
    file.WriteString("S", "b", "x");
    file.WriteString("", "", "");  // flush now: nothing to flush
    file.DeleteKey("S", "missing");
    file.DeleteKey("Nowhere", "a");  // creates an empty section in memory only
    EXPECT_FALSE(file.Modified());
    QStringList sections;
    file.ReadSections(sections);
    // "Nowhere" is listed although Modified() is false: an empty section would not reach the file,
    // so there is nothing to save.
    EXPECT_EQ(sections, (QStringList{"S", "Nowhere"}));
  }
  EXPECT_EQ(ini.read(), original);
}

TEST(BigIniWrite, ErasingAndEmptySections) {
  TempIni ini;
  ini.write("[A]\r\nk=1\r\n[B]\r\nonly=1\r\n[C]\r\nk=3\r\n[D]\r\nk=4\r\n");
  TBigIniFile file(ini.path());
  // Takes away the one line of B. The section stays in memory but is left out of the file, while C
  // below disappears from both.
  file.DeleteKey("b", "ONLY");
  file.WriteString("c", "", "");  // empty key erases the section
  file.EraseSection("missing");
  // Empty section, key and value together ask for a flush. An empty key with a section name erases
  // that section.
  file.WriteString("", "", "");   // flushes at once
  EXPECT_FALSE(file.Modified());
  EXPECT_EQ(ini.read(), "[A]\r\nk=1\r\n\r\n[D]\r\nk=4\r\n\r\n");
  QStringList sections;
  file.ReadSections(sections);
  EXPECT_EQ(sections, (QStringList{"A", "B", "D"}));
  // Erasing C moved D forward by one place, and the lookup by name must follow. Erasing A below
  // moves it once more.
  EXPECT_EQ(file.ReadString("D", "k", ""), "4");
  file.EraseSection("A");
  EXPECT_TRUE(file.Modified());
  EXPECT_EQ(file.ReadString("d", "K", ""), "4");
  EXPECT_EQ(file.ReadString("A", "k", "gone"), "gone");
}

TEST(BigIniWrite, LineBreaksInNamesAndValuesBecomeBlanks) {
  TempIni ini;
  {
    TBigIniFile file(ini.path());
    // Each CR or LF turns into one blank, so CR LF gives two. Left as they are, they would make
    // "[Header]" a line of its own and start a new section on the next load.
    file.WriteString("Notes", "Text", "line one\r\n[Header]\rx=1\nend");
    file.WriteString("Two\nParts", "Key\r", "v");
    EXPECT_EQ(file.ReadString("Two Parts", "Key ", ""), "v");
    // Names passed for reading get the same replacement, so the caller can go on using the
    // spelling it wrote with.
    EXPECT_EQ(file.ReadString("Two\nParts", "Key\r", ""), "v");
  }
  EXPECT_EQ(ini.read(), "[Notes]\r\nText=line one  [Header] x=1 end\r\n\r\n[Two Parts]\r\nKey =v\r\n\r\n");
  // A new instance parses the saved bytes and shows that the value did not become a third section.
  TBigIniFile again(ini.path());
  QStringList sections;
  again.ReadSections(sections);
  EXPECT_EQ(sections, (QStringList{"Notes", "Two Parts"}));
}

TEST(BigIniWrite, AKeyWhoseLineWouldReadAsASectionHeaderIsRefused) {
  TempIni ini;
  ini.write("[S]\r\nA=1\r\n");
  {
    TBigIniFile file(ini.path());
    // The line would be "[Fake=x]", which opens with "[" and closes with "]" and so would load as
    // a section.
    EXPECT_THROW(file.WriteString("S", "[Fake", "x]"), EHoardexError);
    EXPECT_THROW(file.WriteString("S", "[Fake]", ""), EHoardexError);
    // A refused key must leave no trace in memory, or the next save would still write it.
    EXPECT_FALSE(file.Modified());
    // "[" alone, or "]" alone at the end, makes no header.
    file.WriteString("S", "[Open", "x");
    file.WriteString("S", "Close", "x]");
    // The leading blank keeps the line from starting with "[", so it stays a key although it ends
    // in "]".
    file.WriteString("S", " [Blank", "x]");
  }
  TBigIniFile back(ini.path());
  QStringList sections, keys;
  back.ReadSections(sections);
  back.ReadSection("S", keys);
  EXPECT_EQ(sections, QStringList{"S"});
  // The saved file is parsed again: all three odd keys come back as keys of S, in the order they
  // were written.
  EXPECT_EQ(keys, (QStringList{"A", "[Open", "Close", " [Blank"}));
}

// WriteStrings must leave the bytes, and the modified state, that WriteString of each key in turn
// leaves, whatever the section already holds.
TEST(BigIniWrite, WritingSeveralKeysAtOnceLeavesWhatWritingThemOneByOneLeaves) {
  static const TIniKeySet keys{"Name", "Size", "Text", "Note", "Gone"};
  const char* const idents[] = {"Name", "Size", "Text", "Note", "Gone"};
  const QString name = "a.jpg", size = "12", text = "two\r\nlines", note = QString::fromUtf8("Zoë");
  // Pointers in the order of the key set. A null pointer skips its key, so "Gone=old" in the
  // second case must survive, whereas an empty string would be written as a value.
  const QString* const values[] = {&name, &size, &text, &note, nullptr};  // "Gone" is left alone
  QByteArray longSection = "[E]\n";
  // K0 to K29 make the section long, so the keys are looked up by hash instead of line by line.
  for (int i = 0; i < 30; ++i) longSection += "K" + QByteArray::number(i) + "=v\n";
  // The expected text "two  lines" has two blanks because the CR LF in the value is replaced
  // before it is compared or stored.
  const QByteArray cases[] = {
      "[Other]\nx=1\n",                                           // the section is made
      "[E]\nName=a.jpg\nSize=12\nText=two  lines\nNote=Zo\xC3\xAB\nGone=old\n",  // all as written
      "[e]\nNote=Zo\xC3\xAB\nSize=13\nName=a.jpg\n",          // another order, one changed, two missing
      "[E]\nname=a.jpg\nSIZE=12\nText=two  lines\nNote=Zo\xC3\xAB\n",  // same values, keys spelt otherwise
      "[E]\nName=b.jpg\nName=a.jpg\nSize=12\nSize=1\n",          // only a key's first line counts
      "[E]\nNote=Zo\xEB\nText=two\n",                           // an 8-bit line that reads as the text
      "[E]\nno key here\n=empty key\nName\nText=two  lines\n",  // lines without a key
      longSection + "Size=12\nName=b\n",                         // long enough to be hashed
  };
  for (const QByteArray& start : cases) {
    TempIni oneByOne, atOnce;
    oneByOne.write(start);
    atOnce.write(start);
    bool modifiedOneByOne = false, modifiedAtOnce = false;
    {
      TBigIniFile file(oneByOne.path());
      for (int k = 0; k < keys.Count(); ++k)
        if (values[k]) file.WriteString("E", idents[k], *values[k]);
      // Taken inside the block, because the instance is gone once its destructor has flushed.
      modifiedOneByOne = file.Modified();
    }
    {
      TBigIniFile file(atOnce.path());
      file.WriteStrings("E", keys, values);
      modifiedAtOnce = file.Modified();
    }
    // The starting bytes use LF, so equal files also mean that both ways agreed on whether to
    // rewrite at all.
    EXPECT_EQ(atOnce.read(), oneByOne.read()) << start.constData();
    EXPECT_EQ(modifiedAtOnce, modifiedOneByOne) << start.constData();
  }
}

TEST(BigIniWrite, Utf8TextRoundTrips) {
  TempIni ini;
  const QString text = QString::fromUtf8("Café – 東京 €");
  {
    TBigIniFile file(ini.path());
    file.WriteString(QString::fromUtf8("Säule"), QString::fromUtf8("Größe"), text);
  }
  EXPECT_EQ(ini.read(), QString::fromUtf8("[Säule]\r\nGröße=%1\r\n\r\n").arg(text).toUtf8());
  TBigIniFile file(ini.path());
  EXPECT_EQ(file.ReadString(QString::fromUtf8("SäULE"), QString::fromUtf8("gröSSE"), ""), "")
      << "non-ASCII letters never fold";
  EXPECT_EQ(file.ReadString(QString::fromUtf8("sÄule"), QString::fromUtf8("Größe"), ""), "");
  // Here the case differs in ASCII letters alone, so the text is found. "Ä" for "ä" in the line
  // before is enough to miss.
  EXPECT_EQ(file.ReadString(QString::fromUtf8("SäULE"), QString::fromUtf8("GRößE"), ""), text);
}

TEST(BigIniWrite, InstanceWithoutFileWritesNothing) {
  TBigIniFile file(QString{});
  file.WriteString("S", "a", "1");
  EXPECT_TRUE(file.Modified());
  file.UpdateFile();
  // Without a file name the flush has nowhere to write, yet it clears the flag. The value stays
  // readable in memory.
  EXPECT_FALSE(file.Modified());
  EXPECT_EQ(file.ReadString("S", "a", ""), "1");
}

TEST(BigIniWrite, SetFileNameFlushesToThePreviousFile) {
  TempIni first(QStringLiteral("first.ini"));
  TempIni second(QStringLiteral("second.ini"));
  second.write("[Two]\r\nk=2\r\n");
  TBigIniFile file(first.path());
  file.WriteString("One", "k", "1");
  // Pending changes go to the first file before the second is loaded, so no change is lost or ends
  // up in the wrong file.
  file.SetFileName(second.path());
  EXPECT_EQ(first.read(), "[One]\r\nk=1\r\n\r\n");
  EXPECT_FALSE(file.Modified());
  // The sections of the first file are gone from memory: the instance now holds just what the
  // second file contains.
  EXPECT_EQ(file.ReadString("One", "k", "-"), "-");
  EXPECT_EQ(file.ReadString("Two", "k", "-"), "2");
}

TEST(BigIniWrite, FullDiskLeavesTheOldFileIntactAndTheChangesPending) {
  TempIni ini;
  QByteArray original = "[Keep]\r\n";
  // Makes about 6500 bytes, which fits under the limit of 16384 set below. The new content, with
  // its value of 65536 characters, does not.
  for (int i = 0; i < 200; ++i) original += "Key" + QByteArray::number(i) + "=some value worth keeping\r\n";
  original += "\r\n";
  ini.write(original);

  TBigIniFile file(ini.path());
  file.WriteString("Keep", "Key7", "changed");
  file.WriteString("More", "Big", QString(64 * 1024, QLatin1Char('x')));
  {
    // Lives for this block alone, so the second UpdateFile further down runs without the limit.
    testsupport::FileSizeLimit limit(16 * 1024);
    // EXPECT_THROW would not show the message, so the exception is caught by hand and reaching
    // ADD_FAILURE means that nothing was raised.
    try {
      file.UpdateFile();
      ADD_FAILURE() << "a write past the limit reported success";
    } catch (const EInOutError& e) {
      // The file written and the system's reason, never "Unknown error".
      EXPECT_EQ(e.message(), QStringLiteral("Cannot write \"%1\": %2").arg(ini.path(), testsupport::SystemReason(EFBIG)));
    }
  }
  // The flag must stay set after a failed save. It is what lets a later UpdateFile try again.
  EXPECT_TRUE(file.Modified());
  // The old content has to survive byte for byte, so a save must not cut the file short before the
  // new content is complete.
  EXPECT_EQ(ini.read(), original);
  // Hidden files are listed too, as a temporary file may have a name that starts with a dot.
  EXPECT_EQ(QDir(ini.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.ini"})
      << "no temporary file left behind";

  file.UpdateFile();  // the disk has room again: the pending changes arrive whole
  EXPECT_FALSE(file.Modified());
  // A second instance reads from the disk. The first would answer from memory and prove nothing
  // about the file.
  TBigIniFile reread(ini.path());
  EXPECT_EQ(reread.ReadString("Keep", "Key7", ""), "changed");
  EXPECT_EQ(reread.ReadString("Keep", "Key199", ""), "some value worth keeping");
  EXPECT_EQ(reread.ReadString("More", "Big", "").size(), 64 * 1024);
}

TEST(BigIniWrite, UnwritableFolderRaisesAndTheDestructorOnlyWarns) {
  TempIni ini;
  // The folder does not exist, so the file cannot be created. Loading still succeeds, because a
  // missing file counts as empty.
  const QString fileName = ini.folder() + "/no such folder/test.ini";
  auto file = std::make_unique<TBigIniFile>(fileName);
  file->WriteString("S", "a", "1");
  EXPECT_THROW(file->UpdateFile(), EInOutError);
  EXPECT_TRUE(file->Modified());
  // Held by pointer so that the destructor runs at this point with the change still pending. An
  // exception leaving a destructor would normally end the program, so the failed save must not
  // escape.
  EXPECT_NO_THROW(file.reset());
  EXPECT_FALSE(QFileInfo::exists(fileName));
}

TEST(BigIniWrite, WritesThroughALinkToTheLinkTarget) {
  TempIni ini;
  ini.write("[S]\r\na=1\r\n");
  const QString link = ini.folder() + "/link.ini";
  // Without the link the rest would test nothing, so the test stops here if it cannot be made.
  ASSERT_TRUE(QFile::link(ini.path(), link));
  {
    TBigIniFile file(link);
    file.WriteString("S", "a", "2");
  }
  // Putting a new file in place under the link's own name would turn the link into a plain file
  // and leave the target with a=1. Both checks together rule that out.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ini.read(), "[S]\r\na=2\r\n\r\n");
}

}  // namespace
