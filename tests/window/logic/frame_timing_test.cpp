/*
 * Checks the timing of frames and the lifetime of cached values, with times passed in as plain
 * numbers so that no test has to sleep. BeginFrame() marks a frame's start and returns the time
 * since the last one; WaitBeforeNext() then measures against the schedule that the frame set, so
 * the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/ExpiringCache.h"
#include "platform/sdl/FramePacer.h"

namespace {

using engine::sdl::ExpiringCache;
using engine::sdl::FramePacer;

TEST(FramePacer, HandsOutRealFrameTimesCappedAfterAStall) {
  FramePacer pacer(100);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(100.02), 0.02f);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(100.03), 0.01f);
  // The real gap is 4.97 seconds, so the cap decides the result.
  EXPECT_FLOAT_EQ(pacer.BeginFrame(105), FramePacer::kLongestFrame);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(104), 0) << "a clock that steps back gives no negative time";
}

TEST(FramePacer, KeepsFramesToASteadyScheduleOfSixtyOrTenASecond) {
  constexpr double kPeriod = FramePacer::kFramePeriod;
  FramePacer pacer(0);
  pacer.BeginFrame(10);  // far behind the schedule: a new one starts here
  EXPECT_NEAR(pacer.WaitBeforeNext(10.005, true), kPeriod - 0.005, 1e-9);
  pacer.BeginFrame(10 + kPeriod + 0.001);  // the wait overshot by a millisecond
  EXPECT_NEAR(pacer.WaitBeforeNext(10 + kPeriod + 0.002, true), kPeriod - 0.002, 1e-9)
      << "the next wait is that much shorter";
  pacer.BeginFrame(10 + 2 * kPeriod);
  EXPECT_NEAR(pacer.WaitBeforeNext(10 + 2 * kPeriod, false), 0.1, 1e-9) << "hidden: 10 a second";

  pacer.BeginFrame(10.5);  // a slow frame: no racing to catch up afterwards
  EXPECT_EQ(pacer.WaitBeforeNext(10.5 + 2 * kPeriod, true), 0) << "ran over: no wait";
  // This frame starts two periods late. Kept to the old schedule, the next would be due already
  // and the wait would be 0; a full period shows that the schedule restarted.
  pacer.BeginFrame(10.5 + 3 * kPeriod);
  EXPECT_NEAR(pacer.WaitBeforeNext(10.5 + 3 * kPeriod, true), kPeriod, 1e-9);
}

// A requested rate is held between 1 and 60, so 0 gives a period of one second instead of a
// division by zero.
TEST(FramePacer, KeepsToTheFrameRateTheGameAsksForAndTenASecondWhileHidden) {
  FramePacer pacer(0);
  pacer.SetFrameRate(30);
  pacer.BeginFrame(1);
  EXPECT_NEAR(pacer.WaitBeforeNext(1.004, true), 1.0 / 30 - 0.004, 1e-9);
  pacer.BeginFrame(1 + 1.0 / 30);
  EXPECT_NEAR(pacer.WaitBeforeNext(1 + 1.0 / 30, false), 0.1, 1e-9) << "hidden: still 10 a second";
  pacer.SetFrameRate(500);
  EXPECT_NEAR(pacer.period(), FramePacer::kFramePeriod, 1e-12) << "never past 60";
  pacer.SetFrameRate(0);
  EXPECT_NEAR(pacer.period(), 1.0, 1e-12) << "at least one a second";
}

TEST(ExpiringCache, MakesEachValueOnceAndDropsTheUnused) {
  ExpiringCache<std::string, int> cache(3);
  int made = 0;
  // Counts up on each call, so the value returned tells which making it came from.
  auto make = [&] { return ++made; };
  EXPECT_EQ(cache.Get("a", 0, make), 1);
  EXPECT_EQ(cache.Get("b", 0, make), 2);
  // This use also renews "a": at time 4 it is 1.5 seconds old, within the limit of 3.
  EXPECT_EQ(cache.Get("a", 2.5, make), 1) << "kept, not made again";
  cache.Evict(4);
  EXPECT_EQ(cache.size(), 1u) << "b unused for 4 s is gone, a used 1.5 s ago stays";
  EXPECT_EQ(cache.Get("b", 4, make), 3);
  EXPECT_EQ(cache.madeCount(), 3u);
}

}  // namespace
