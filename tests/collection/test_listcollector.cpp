/*
 * Checks that a collector appends to the caller's own list only values not yet in it, counting
 * entries present before it was made and treating a-z and A-Z as equal.
 */
#include <gtest/gtest.h>

#include "collection/listcollector.h"

TEST(ListCollector, AddsEachValueOnceIgnoringAsciiCase) {
  QStringList tags = {"SUN", "sea"};
  TListCollector collect(tags);
  collect.AddPieces(" sun ,Sand,, SEA,sand\t,", true);  // pieces trimmed, empty ones skipped
  collect.AddPieces("Ünïcode,ünïcode", true);           // only a-z change case
  collect.Add(QStringLiteral("Rock"));
  collect.Add(QStringLiteral("ROCK"));
  EXPECT_EQ(tags, (QStringList{"SUN", "sea", "SAND", "ÜNïCODE", "üNïCODE", "Rock"}));

  QStringList plain;
  TListCollector keep(plain);
  // With false the pieces keep their case, and the spelling met first stays: "SHORE" later adds
  // nothing beside "Shore".
  keep.AddPieces("coast , Shore", false);
  keep.AddPieces("coast , Shore", false);
  keep.AddPieces("SHORE,Coast,cliff", false);
  EXPECT_EQ(plain, (QStringList{"coast", "Shore", "cliff"}));
}

TEST(ListCollector, KeepsFindingValuesAsItGrows) {
  QStringList list;
  for (int i = 0; i < 500; ++i) list << QStringLiteral("seed%1").arg(i);
  TListCollector collect(list);
  for (int i = 0; i < 3000; ++i) collect.Add(QStringLiteral("Value%1").arg(i));
  for (int i = 0; i < 3000; ++i) collect.Add(QStringLiteral("VALUE%1").arg(i));
  // The seeds must still be found after 3000 additions, so the total stays at 500 + 3000.
  for (int i = 0; i < 500; ++i) collect.Add(QStringLiteral("SEED%1").arg(i));
  EXPECT_EQ(list.size(), 3500);
  EXPECT_EQ(list.last(), "Value2999");
}
