// Member names: what a name is made into, and the one rule the writers and the reader share.
#include "shared/zipnames.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(ZipNames, SafeMemberNamesStayOneComponentInsideTheFolder) {
  const struct {
    const char* name;
    const char* safe;
  } cases[] = {
      {"Trips 2024", "Trips 2024"}, {"../evil", ".._evil"}, {"a/b", "a_b"},     {"a\\b", "a_b"},
      {"..", "_.."},                {".", "_."},            {"", "_"},          {"/etc", "_etc"},
      {"tab\there", "tab_here"},    {"...", "..."},         {"Ünïcode", "Ünïcode"},
      {"C: Drive", "C: Drive"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SafeMemberName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

TEST(ZipNames, OverlongNamesAreShortenedToAFileNameKeepingTheExtension) {
  // 70,000 characters, and a name of two-byte characters whose cut falls inside one of them.
  const QString section(70000, QLatin1Char('s'));
  const QString accented = QString(200, QChar(0xe9)) + QStringLiteral(".jpg");
  const QString noStem = QStringLiteral(".") + QString(300, QLatin1Char('x'));
  for (const QString& name : {section, accented, noStem}) {
    const QString safe = SafeMemberName(name);
    EXPECT_LE(safe.toUtf8().size(), kMaxMemberPartBytes);
    EXPECT_GT(safe.toUtf8().size(), kMaxMemberPartBytes - 4);
    EXPECT_TRUE(name.startsWith(safe.chopped(name == accented ? 4 : 0))) << safe.left(20).toStdString();
    EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe);  // cut between characters
  }
  EXPECT_TRUE(SafeMemberName(accented).endsWith(".jpg"));

  // Numbered names of shortened parts still fit, and stay distinct.
  TMemberNames names;
  const QString part = SafeMemberName(accented);
  const QString first = names.Take("S/", part, true), second = names.Take("S/", part, true);
  EXPECT_EQ(first, part);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second.endsWith(" (2).jpg"));
  EXPECT_LE(second.toUtf8().size(), kMaxMemberPartBytes);
}

TEST(ZipNames, WhatTheWriterMakesIsWhatTheReaderTakes) {
  // Parts made safe and joined are always writable, and unpack where they say.
  const QStringList awkward = {"C: Drive", "..", ".", "", "a\\b", "x/y", QString(300, 'n'), "\t", "Fotos été"};
  for (const QString& folder : awkward)
    for (const QString& file : awkward) {
      const QString name = SafeMemberName(folder) + "/" + SafeMemberName(file);
      EXPECT_TRUE(IsWritableMemberName(name)) << name.left(40).toStdString();
      EXPECT_EQ(MemberPlace(name), name);
    }

  const struct {
    const char* name;
    bool writable;
    const char* place;  // where the reader puts it; "" when it refuses
  } cases[] = {
      {"C: Drive/pic.jpg", true, "C: Drive/pic.jpg"},
      {"C:\\pic.jpg", false, "C:/pic.jpg"},  // older archives separate with "\"
      {"Sect/p.jpg", true, "Sect/p.jpg"},
      {"../f.txt", false, ""},
      {"a/../f.txt", false, ""},
      {"..\\f.txt", false, ""},
      {"/f.txt", false, ""},
      {"\\f.txt", false, ""},
      {"a//f.txt", false, "a//f.txt"},
      {"./f.txt", false, "./f.txt"},
      {"a/", false, "a/"},  // a folder
      {"..x/f", true, "..x/f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWritableMemberName(c.name), c.writable) << c.name;
    EXPECT_EQ(MemberPlace(c.name), QString::fromUtf8(c.place)) << c.name;
  }
  EXPECT_FALSE(IsWritableMemberName(QString(kMaxMemberNameBytes + 1, 'n')));
  EXPECT_TRUE(IsWritableMemberName(QString(kMaxMemberNameBytes, 'n')));
}

}  // namespace
