/*
 * Pins the text of a span given in seconds, from nothing up to several days, with negative, NaN
 * and infinite input reading as "0s".
 */
#include "core/Durations.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(DurationsTest, ASpanReadsInItsLargestUnitAndTheNextRoundedToTheNearestAHalfDown) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 59.5 lies midway and stays at "59s", while 59.6 rounds to 60 and carries into "1m 00s".
  const Case cases[] = {
      {0, "0s"},
      {0.5, "0s"},
      {7, "7s"},
      {59.5, "59s"},
      {59.6, "1m 00s"},
      {754, "12m 34s"},
      {3599.4, "59m 59s"},
      {3599.6, "1h 00m"},
      {7200 - 0.003, "2h 00m"},
      {7200 + 29, "2h 00m"},
      {7200 + 30, "2h 00m"},
      {7200 + 31, "2h 01m"},
      {9030, "2h 30m"},
      {86400 - 20, "1d 00h 00m"},
      {120 * 3600, "5d 00h 00m"},
      {3 * 86400 + 4 * 3600 + 5 * 60 + 6, "3d 04h 05m"},
      {-5, "0s"},
      {std::numeric_limits<double>::quiet_NaN(), "0s"},
      {std::numeric_limits<double>::infinity(), "0s"},
  };
  for (const Case& c : cases) EXPECT_EQ(Durations::Text(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace game
