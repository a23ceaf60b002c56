#include <gtest/gtest.h>

#include "catalogue/content/add_loop.h"
#include "shared/pathutils.h"

namespace {

TEST(AddTimeRing, EstimateIsLastTimeUntilElevenThenSumOverTen) {
  TAddTimeRing ring;
  ring.Clear();
  // Times 100, 200, ..., 1100: each of the first ten files is its own estimate.
  std::uint32_t sum = 0;
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(ring.Record(i * 100), std::uint32_t(i * 100)) << i;
    sum += i * 100;
  }
  sum += 1100;
  EXPECT_EQ(ring.Record(1100), sum / 10);  // the eleventh: 6600 / 10, not / 11
  EXPECT_EQ(ring.Estimate(), 660u);
  EXPECT_EQ(ring.Record(70), 70u);         // the twelfth starts over with its own time
  // The next full round overwrites all eleven slots again.
  for (int i = 0; i < 9; ++i) ring.Record(10);
  EXPECT_EQ(ring.Record(10), (70u + 10 * 10) / 10);
}

TEST(AddTimeRing, ZeroSumFallsBackToLastTimeAndClearStartsOver) {
  TAddTimeRing ring;
  for (int i = 0; i < 10; ++i) ring.Record(0);
  EXPECT_EQ(ring.Record(0), 0u);
  ring.Record(5);
  ring.Clear();
  EXPECT_EQ(ring.Estimate(), 0u);
  for (int i = 0; i < 10; ++i) ring.Record(1);
  EXPECT_EQ(ring.Record(1), 1u);  // 11 / 10 after a clear: the slot index started at 0 again
}

TEST(AddStatus, RemainingTimeDoesNotOverflowAndWrapsAtOneDay) {
  const struct { std::int64_t remaining; std::uint32_t estimate; const char* text; } cases[] = {
      {0, 5000, "00:00:00"},
      {3, 1500, "00:00:04"},
      {-1, 1000, "00:00:00"},                // the last file: nothing remains
      {100000, 100000, "17:46:40"},          // 10^10 ms overflows 32 bits
      {2147483647, 4000000000u, "23:06:40"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RemainingTimeText(c.remaining, c.estimate), QString(c.text)) << c.remaining;
}

TEST(AddStatus, StatusTextOfOneFile) {
  EXPECT_EQ(AddedStatusText("/p/Trip/a.jpg", 1234, 500, 2, 5, ") Item ["),
            QString("Added: a.jpg from [Trip] - In (00:00:01.234) - Calculated Time (00:00:01) "
                    "Item [2/5]"));
  EXPECT_EQ(AddedStatusText("/x.png", 0, 10, 1234, 5000, ")) Item ["),
            QString("Added: x.png from [] - In (00:00:00.00) - Calculated Time (00:00:37)) "
                    "Item [1,234/5,000]"));
}

TEST(AddStatus, LastPathComponent) {
  const struct { const char* path; const char* last; } cases[] = {
      {"/Photos/Trip/", "Trip"}, {"/Photos/Trip", "Trip"}, {"Trip", ""}, {"", ""},
      {"/Photos/ Trip \t/", "Trip"}, {"/", ""}, {"/a//", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LastPathComponent(c.path), QString(c.last)) << c.path;
}

}  // namespace
