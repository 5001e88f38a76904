#include <gtest/gtest.h>

#include "autoplay/PlayerProfile.h"

namespace autoplay {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

TEST(PlayerProfile, SessionsFollowEachPlayersDayAndStopAtTheEnd) {
  struct Case {
    const char* name;
    double total;
    std::size_t sessions;
    PlaySession first, last;
  };
  const Case cases[] = {
      // Always there, from noon.
      {"nonstop", 10 * kHour, 1, {0, 10 * kHour}, {0, 10 * kHour}},
      // From 08:00, an hour on and half an hour off until midnight: eleven
      // sessions a day, the last from 23:00; the next day starts after the
      // night, at 08:00 again.
      {"engaged", 2 * kDay, 22, {0, kHour}, {kDay + 15 * kHour, kDay + 16 * kHour}},
      // Cut in the middle of the third session.
      {"engaged", 3.5 * kHour, 3, {0, kHour}, {3 * kHour, 3.5 * kHour}},
      // 08:00, 12:30, 18:00, 22:00, ten minutes each.
      {"casual", kDay, 4, {0, 600}, {14 * kHour, 14 * kHour + 600}},
      {"casual", 5 * kHour, 2, {0, 600}, {4.5 * kHour, 4.5 * kHour + 600}},
  };
  for (const Case& c : cases) {
    const auto player = PlayerProfile::Find(c.name);
    ASSERT_TRUE(player) << c.name;
    const std::vector<PlaySession> sessions = player->SessionsWithin(c.total);
    ASSERT_EQ(sessions.size(), c.sessions) << c.name << " over " << c.total;
    EXPECT_DOUBLE_EQ(sessions.front().start, c.first.start) << c.name;
    EXPECT_DOUBLE_EQ(sessions.front().end, c.first.end) << c.name;
    EXPECT_DOUBLE_EQ(sessions.back().start, c.last.start) << c.name;
    EXPECT_DOUBLE_EQ(sessions.back().end, c.last.end) << c.name;
    for (std::size_t i = 1; i < sessions.size(); ++i)
      EXPECT_GE(sessions[i].start, sessions[i - 1].end) << c.name << ": sessions overlap";
  }
  EXPECT_EQ(PlayerProfile::Find("engaged")->dayStart(), "08:00:00");
  EXPECT_FALSE(PlayerProfile::Find("sometimes"));
}

}  // namespace
}  // namespace autoplay
