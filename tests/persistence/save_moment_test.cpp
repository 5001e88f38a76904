/*
 * Checks that a moment is written with fixed-width fields and three decimals, and that the text
 * parses back to the same moment cut to the millisecond.
 */
#include <gtest/gtest.h>

#include "persistence/SaveMoment.h"

namespace {

using engine::DateTime;

TEST(SaveMoment, FormatWritesEveryFieldWithItsLeadingZerosAndTruncatesToTheMillisecond) {
  const struct {
    const char* iso;
    int64_t extraTicks;
    const char* expected;
  } cases[] = {
      {"0001-01-01T00:00:00", 0, "0001-01-01T00:00:00.000"},
      {"2026-03-04T05:06:07", 899'999, "2026-03-04T05:06:07.089"},
      {"2024-02-29T12:34:56", 50'000, "2024-02-29T12:34:56.005"},
      {"9999-12-31T23:59:59", 9'999'999, "9999-12-31T23:59:59.999"},
  };
  for (const auto& c : cases) {
    const DateTime whole = *DateTime::ParseIso(c.iso, DateTime::Kind::Local);
    // A millisecond is 10,000 ticks, so 899,999 extra ticks are 89 whole milliseconds, written as
    // .089; rounding would give .090.
    const DateTime local = DateTime::FromTicks(whole.Ticks() + c.extraTicks, DateTime::Kind::Local);
    EXPECT_EQ(game::SaveMoment::Format(local), c.expected);
    // Integer division drops the rest, so Parse is held to the truncated moment and not to the
    // original one.
    const int64_t millis = c.extraTicks / 10'000;
    EXPECT_EQ(game::SaveMoment::Parse(c.expected),
              DateTime::FromTicks(whole.Ticks() + millis * 10'000, DateTime::Kind::Local))
        << c.expected;
  }
}

}  // namespace
