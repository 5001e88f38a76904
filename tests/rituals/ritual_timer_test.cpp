/*
 * Times the runs of the ritual bars frame by frame and checks when they pay. A run starts in the
 * frame of its tap and loses that frame's length. When the countdown stands at zero the run is
 * still under way, and the next frame ends it and pays the row's income. So a run of T seconds in
 * frames of f seconds is paid in frame T / f + 1, and the frame counts in these tests rely on
 * that.
 */
#include <gtest/gtest.h>

#include "RitualFixture.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace {

using engine::LargeNumber;
using testing_support::RitualFixture;

// Rows 0 to 3 run for 90, 0, 60 and 4 seconds.
class RitualTimerTest : public RitualFixture {
 protected:
  // Unlocks the row and taps its start button in a frame of `seconds`,
  // the first frame of the run; souls start from 0 then.
  void Begin(int index, float seconds) {
    Unlock(index);
    Tap(index, "beginButton", seconds);
  }
  std::string TimeText(int index) {
    return part(index, "progressBar/ritualTime").GetComponent<engine::Text>()->text;
  }
};

TEST_F(RitualTimerTest, ARitualOfNoTimeRunsForOneSecond) {
  Begin(1, 0.25f);
  EXPECT_EQ(bar(1).timeToUpgrade, 1);
  test.Frames(3, 0.25f);
  EXPECT_TRUE(bar(1).isUpgrading) << "the countdown has just reached zero";
  EXPECT_EQ(souls(), LargeNumber(0));
  test.Frames(1, 0.25f);
  EXPECT_FALSE(bar(1).isUpgrading);
  EXPECT_EQ(souls(), LargeNumber(4)) << "paid one second after the tap";
}

// Begin's frame and 89 more take 90 x 0.5 = 45 s off, and another 90 bring the countdown to zero;
// the payment comes one frame later.
TEST_F(RitualTimerTest, TheTimeCountsDownToZeroAndShowsTheWholeRunAgainAtTheEnd) {
  Begin(0, 0.5f);
  EXPECT_EQ(TimeText(0), "01:30");
  test.Frames(89, 0.5f);
  EXPECT_EQ(TimeText(0), "00:45");
  EXPECT_NEAR(part(0, "progressBar").GetComponent<engine::Slider>()->value(), 45.5 / 90, 1e-6)
      << "the fraction left as the frame began";
  test.Frames(90, 0.5f);
  EXPECT_EQ(TimeText(0), "00:00");
  EXPECT_EQ(souls(), LargeNumber(0));
  test.Frames(1, 0.5f);
  EXPECT_EQ(TimeText(0), "01:30");
  EXPECT_EQ(souls(), LargeNumber(4));
  EXPECT_FLOAT_EQ(part(0, "progressBar").GetComponent<engine::Slider>()->value(), 1);
}

class UnderGameSpeed : public RitualTimerTest, public ::testing::WithParamInterface<float> {};

TEST_P(UnderGameSpeed, ARunTakesItsTimeInRealSeconds) {
  const float speed = GetParam();
  gm->gameSpeed = speed;
  test.Frames(1, 0.5f);  // the time scale follows from the next frame
  const double gameTime = test.engine().time().time();
  Begin(2, 0.5f);
  // With Begin's frame this makes 120 frames of 0.5 s, the full 60 s whatever the speed.
  test.Frames(119, 0.5f);
  EXPECT_TRUE(bar(2).isUpgrading);
  test.Frames(1, 0.5f);
  EXPECT_FALSE(bar(2).isUpgrading) << "60 s after the tap, and one frame";
  EXPECT_EQ(souls(), LargeNumber(4));
  // The 0.25 is what Begin spends on unlocking before the tap; the run itself takes 121 frames of
  // 0.5 s, or 60.5 s.
  EXPECT_NEAR(test.engine().time().time() - gameTime, (0.25 + 60.5) * speed, 1e-3)
      << "while the game's own time ran faster";
}

INSTANTIATE_TEST_SUITE_P(Boosts, UnderGameSpeed, ::testing::Values(2.0f, 10.0f));

class AtLevel : public RitualTimerTest, public ::testing::WithParamInterface<int> {};

TEST_P(AtLevel, NineStopsAfterItsRunAndTenBeginsTheNextInTheFrameOfItsPayment) {
  const int level = GetParam();
  // Sets the level without buying it, so the income stays at 4 a run.
  row(3).currentRitualLevel = level;
  Begin(3, 0.5f);
  test.Frames(7, 0.5f);
  ASSERT_EQ(souls(), LargeNumber(0));
  test.Frames(1, 0.5f);
  EXPECT_EQ(souls(), LargeNumber(4));
  EXPECT_EQ(bar(3).isUpgrading, level >= 10);
  EXPECT_FLOAT_EQ(bar(3).currentDuration, 4);
  // Its time, then the frame that finds nothing left.
  test.Frames(9, 0.5f);
  EXPECT_EQ(souls(), LargeNumber(level >= 10 ? 8 : 4));
}

INSTANTIATE_TEST_SUITE_P(AroundTheAutoRun, AtLevel, ::testing::Values(9, 10));

TEST_F(RitualTimerTest, ALevelBoughtDuringARunRaisesThatRunsPayment) {
  Begin(3, 0.5f);
  souls() = 10;
  // This tap's frame is also the second of the run, so seven more make nine: eight for the 4 s and
  // one to pay.
  Tap(3, "upgradeButton", 0.5f);
  ASSERT_EQ(souls(), LargeNumber(0));
  test.Frames(7, 0.5f);
  EXPECT_EQ(souls(), LargeNumber(6)) << "4 a run plus the new level's 2";
}

TEST_F(RitualTimerTest, TheStartButtonNeedsAnUnlockedRitualAndNoRunUnderWay) {
  Tap(0, "beginButton");
  EXPECT_FALSE(bar(0).isUpgrading) << "locked";
  Begin(0, 0.5f);
  test.Frames(10, 0.5f);
  Tap(0, "beginButton", 0.5f);
  // Twelve frames of 0.5 s have gone, and 90 - 6 = 84; a restart would show a value near 90.
  EXPECT_FLOAT_EQ(bar(0).currentDuration, 84) << "the run under way goes on";
}

TEST_F(RitualTimerTest, TheAutoStartBeginsEveryRitualOfLevelTenOrMoreAfresh) {
  Begin(0, 0.5f);
  test.Frames(10, 0.5f);
  row(0).currentRitualLevel = 10;
  row(1).currentRitualLevel = 12;
  row(2).currentRitualLevel = 9;
  // Row 0 has 84.5 s left at this point, row 1 was never unlocked, and row 2 is one level short.
  game::GameEvents::autoUpgradeEvent.Raise();
  EXPECT_FLOAT_EQ(bar(0).currentDuration, 90) << "restarted from its full length";
  EXPECT_TRUE(bar(1).isUpgrading) << "locked or not";
  EXPECT_FALSE(bar(2).isUpgrading);
}

TEST_F(RitualTimerTest, AReseedStopsTheBarsThatRanAndLeavesTheOthers) {
  stats->ritualTimeReductionDecrease.AddModifier(0.5f);
  game::GameEvents::artifactUpgraded.Raise();
  Begin(0, 0.5f);
  ASSERT_EQ(bar(0).timeToUpgrade, 60);
  test.Frames(10, 0.5f);

  game::GameEvents::performReseedEvent.Raise();
  EXPECT_FALSE(bar(0).isUpgrading);
  EXPECT_EQ(bar(0).timeToUpgrade, 90) << "the base time, not reduced by the relic";
  EXPECT_FLOAT_EQ(bar(0).currentDuration, 90);
  EXPECT_FLOAT_EQ(part(0, "progressBar").GetComponent<engine::Slider>()->value(), 1);
  EXPECT_EQ(TimeText(0), "01:00") << "the manager resets after the bars and shows the reduced time";
  EXPECT_EQ(bar(1).ritual, nullptr);
  EXPECT_EQ(bar(1).timeToUpgrade, 0) << "a bar that never ran is left alone";
  // 100 s, longer than the full run of 90 s, so a run that had gone on would have paid by now.
  test.Frames(200, 0.5f);
  EXPECT_EQ(souls(), LargeNumber(0)) << "the stopped run pays nothing";
}

}  // namespace
