#include "autoplay/ReseedJudge.h"

#include <gtest/gtest.h>

namespace autoplay {
namespace {

// The minute the judge first calls for the reseed, feeding it one reward a
// minute; 0 when it never does.
int FirstCall(ReseedJudge& judge, const std::vector<double>& rewards) {
  for (std::size_t minute = 0; minute < rewards.size(); ++minute)
    if (judge.Observe(static_cast<double>(minute + 1), rewards[minute]))
      return static_cast<int>(minute + 1);
  return 0;
}

TEST(ReseedJudge, CallsForTheReseedOnceTheRatePerMinuteHasStoppedGrowing) {
  ReseedJudge judge(3);
  // Ingots per minute rise while the stages fall quickly, then the run
  // slows: 100, 150, 160 a minute, then the reward creeps.
  EXPECT_EQ(FirstCall(judge, {100, 300, 480, 490, 495, 500, 505}), 6);
}

TEST(ReseedJudge, KeepsPlayingWhileTheRateGrowsAndStartsAfreshAfterAReseed) {
  ReseedJudge judge(3);
  // The reward grows faster than the minutes: never flat.
  EXPECT_EQ(FirstCall(judge, {10, 40, 90, 160, 250, 360, 490}), 0);
  // A run that dips and recovers before the patience runs out goes on.
  ReseedJudge dipping(3);
  EXPECT_EQ(FirstCall(dipping, {100, 220, 300, 480, 700}), 0);

  judge.Restart();
  EXPECT_EQ(judge.bestRate(), 0);
  // No reward yet (the reseed not offered) never counts as flat.
  EXPECT_EQ(FirstCall(judge, {0, 0, 0, 0, 50}), 0);
}

}  // namespace
}  // namespace autoplay
