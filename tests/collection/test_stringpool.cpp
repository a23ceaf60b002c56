#include <gtest/gtest.h>

#include "collection/stringpool.h"

TEST(StringPool, SharesOneTextPerStoredValueAndMakesEachDerivedTextOnce) {
  TStringPool pool;
  const QString first = pool.Text("clWindow");
  const QString again = pool.Text(QByteArray("clWindow"));
  EXPECT_EQ(first, "clWindow");
  EXPECT_EQ(first.constData(), again.constData());  // one copy for every row
  EXPECT_EQ(pool.Text("Zoë"), QString::fromUtf8("Zoë"));
  EXPECT_TRUE(pool.Text("").isEmpty());

  int made = 0;
  const auto px = [&](const QString& stored) {
    ++made;
    return stored + "px";
  };
  // Enough distinct values to make the tables grow several times, each asked for twice.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 5000; ++i) {
      const QByteArray stored = QByteArray::number(i);
      ASSERT_EQ(pool.Derived(0, stored, px), QString::number(i) + "px");
      ASSERT_EQ(pool.Text(stored), QString::number(i));
    }
  EXPECT_EQ(made, 5000);
  // Another kind keeps its own memory of the same stored value.
  EXPECT_EQ(pool.Derived(1, "7", [](const QString& stored) { return stored + " bytes"; }), "7 bytes");
  EXPECT_EQ(pool.Derived(0, "7", px), "7px");
  EXPECT_EQ(made, 5000);
}
