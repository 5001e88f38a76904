/*
 * Checks that a save's moment keeps its local time to the millisecond and its UTC offset through
 * Format and Parse, and that UtcTicks puts moments from different offsets in real order. The first
 * test sends each case out and back; the second covers order, the form without an offset, and
 * texts that must be refused.
 */
#include <gtest/gtest.h>

#include "persistence/SaveMoment.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::SaveMoment;

TimeSpan Minutes(int minutes) {
  return TimeSpan::FromTicks(minutes * TimeSpan::kTicksPerMinute);
}

TEST(SaveMoment, FormatWritesEveryFieldWithItsLeadingZerosTheMillisecondAndTheOffset) {
  const struct {
    const char* iso;
    int64_t extraTicks;
    int offsetMinutes;
    const char* expected;
  } cases[] = {
      {"0001-01-01T00:00:00", 0, 0, "0001-01-01T00:00:00.000+00:00"},
      {"2026-03-04T05:06:07", 899'999, 330, "2026-03-04T05:06:07.089+05:30"},
      {"2024-02-29T12:34:56", 50'000, -210, "2024-02-29T12:34:56.005-03:30"},
      {"9999-12-31T23:59:59", 9'999'999, 14 * 60, "9999-12-31T23:59:59.999+14:00"},
  };
  for (const auto& c : cases) {
    const DateTime whole = *DateTime::ParseIso(c.iso, DateTime::Kind::Local);
    const DateTime local = DateTime::FromTicks(whole.Ticks() + c.extraTicks, DateTime::Kind::Local);
    EXPECT_EQ(SaveMoment::Format(local, Minutes(c.offsetMinutes)), c.expected);
    const auto read = SaveMoment::Parse(c.expected);
    ASSERT_TRUE(read) << c.expected;
    // A tick is 100 nanoseconds, so 10'000 make a millisecond. The division drops the rest:
    // 899'999 ticks give 89, written .089, and the moment read back lacks the other 9'999.
    const int64_t millis = c.extraTicks / 10'000;
    EXPECT_EQ(read->local,
              DateTime::FromTicks(whole.Ticks() + millis * 10'000, DateTime::Kind::Local));
    EXPECT_EQ(read->utcOffset, Minutes(c.offsetMinutes)) << c.expected;
  }
}

TEST(SaveMoment, MomentsCompareInRealTimeAndTheOlderFormTakesTheOffsetGiven) {
  const auto utc = [](const char* text, int assumedMinutes = 0) {
    return SaveMoment::UtcTicks(text, Minutes(assumedMinutes)).value();
  };
  // 12:01 at +05:00 is 07:01 UTC, which comes before 07:12 UTC although its text sorts later.
  EXPECT_LT(utc("2026-01-01T12:01:00.000+05:00"), utc("2026-01-01T07:12:00.000+00:00"));
  EXPECT_EQ(utc("2026-01-01T12:00:00.000+05:00"), utc("2026-01-01T04:00:00.000-03:00"));
  // Without an offset in the text, the assumed 300 minutes apply: 12:00 less five hours is 07:00
  // UTC.
  EXPECT_EQ(utc("2026-01-01T12:00:00.000", 300), utc("2026-01-01T07:00:00.000+00:00"));
  EXPECT_FALSE(SaveMoment::Parse("2026-01-01T12:00:00.000")->utcOffset);
  for (const char* bad : {"", "2026-01-01T12:00:00", "2026-01-01T12:00:00.000Z",
                          "2026-01-01T12:00:00.000+5:00", "2026-01-01T12:00:00.000+05:60",
                          "2026-01-01T12:00:00.000+05:00 ", "2026-13-01T12:00:00.000+00:00"})
    EXPECT_FALSE(SaveMoment::Parse(bad)) << bad;
  EXPECT_EQ(SaveMoment::ForPlayer("2026-01-01T12:00:00.000+05:00"), "2026-01-01 12:00:00");
}

}  // namespace
