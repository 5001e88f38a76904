#include <gtest/gtest.h>

#include <vector>

#include "autoplay/ReseedJudge.h"

namespace autoplay {
namespace {

// The minute the judge first calls for the reseed, fed one reward a minute
// and the run's best stage; 0 when it never does.
int FirstCall(ReseedJudge& judge, const std::vector<double>& rewards, int runBest) {
  for (std::size_t minute = 0; minute < rewards.size(); ++minute)
    if (judge.Observe(static_cast<double>(minute + 1), rewards[minute], runBest))
      return static_cast<int>(minute + 1);
  return 0;
}

TEST(ReseedJudge, CallsForTheReseedOnceTheIngotsTheRunAddedPerMinuteStopGrowing) {
  ReseedJudge judge(3, 10);
  // The run starts with 1000 ingots' worth for free; what it adds a minute
  // rises (100, 150, 160), then the reward creeps.
  EXPECT_EQ(FirstCall(judge, {1000, 1100, 1300, 1480, 1490, 1495, 1500, 1505}, 60), 7);
}

TEST(ReseedJudge, PlaysOnWhileTheRateGrowsOrTheRecordIsStillAhead) {
  // What the run adds grows faster than the minutes: never flat.
  ReseedJudge growing(3, 10);
  EXPECT_EQ(FirstCall(growing, {0, 10, 40, 90, 160, 250, 360, 490}, 60), 0);

  // The same creeping run short of the last run's best stage is given the
  // record's patience: flat from minute 5 on, called at minute 14.
  ReseedJudge judge(3, 10);
  judge.Restart(80);
  EXPECT_EQ(judge.record(), 80);
  const std::vector<double> creeping{1000, 1100, 1300, 1480, 1490, 1495, 1500, 1505,
                                     1510, 1515, 1520, 1525, 1530, 1535, 1540};
  EXPECT_EQ(FirstCall(judge, creeping, 70), 14);

  // A reseed starts the count afresh, and no reward yet (the reseed not
  // offered) never counts as flat.
  judge.Restart(70);
  EXPECT_EQ(judge.bestRate(), 0);
  EXPECT_EQ(judge.record(), 80);
  EXPECT_EQ(FirstCall(judge, {0, 0, 0, 0, 50}, 90), 0);
}

}  // namespace
}  // namespace autoplay
