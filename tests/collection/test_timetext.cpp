/*
 * Checks the texts made from a count of milliseconds, from 0 up to the largest 32-bit value.
 */
#include <gtest/gtest.h>

#include "collection/timetext.h"

TEST(TimeText, FormatsHoursMinutesSecondsAndMilliseconds) {
  struct Case {
    std::uint32_t ms;
    const char* hms;
    const char* hmsms;
  };
  // Milliseconds get at least two digits, not three: 5 gives ".05" and 567 gives ".567". The
  // largest value holds 1193 whole hours, and 1193 mod 24 is 17.
  const Case cases[] = {
      {0, "00:00:00", "00:00:00.00"},
      {5, "00:00:00", "00:00:00.05"},
      {1234567, "00:20:34", "00:20:34.567"},
      {59999, "00:00:59", "00:00:59.999"},
      {(25u * 3600 + 61) * 1000, "01:01:01", "01:01:01.00"},  // hours wrap at 24
      {(23u * 3600 + 59 * 60 + 59) * 1000 + 990, "23:59:59", "23:59:59.990"},
      {4294967295u, "17:02:47", "17:02:47.295"},  // largest value, no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatHMS(c.ms), QString::fromLatin1(c.hms)) << c.ms;
    EXPECT_EQ(FormatHMSms(c.ms), QString::fromLatin1(c.hmsms)) << c.ms;
  }
}
