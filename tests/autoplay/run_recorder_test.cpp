#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "autoplay/RunRecorder.h"

namespace autoplay {
namespace {

Snapshot At(double second, double souls, int highest, int tutorialStep) {
  Snapshot now;
  now.second = second;
  now.souls = souls;
  now.stage = highest;
  now.highestStage = highest;
  now.tutorialStep = tutorialStep;
  return now;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RunRecorder, CountsWaitsFromTheTutorialsEndAndStallsOfStageAndPurchases) {
  RunRecorder record;
  // The tutorial runs for 100 s; purchases during it do not count as waits.
  for (int s = 0; s < 100; ++s) record.Sample(At(s, 10, 1, 3));
  record.Purchase(50, "unlock", "Whispered Offering", 25);
  // Over at 100 s; purchases at 130 s and 400 s; the stage rises till 200 s.
  for (int s = 100; s <= 600; ++s) {
    if (s == 130) record.Purchase(s, "purchase", "level 2", 10);
    if (s == 400) record.Purchase(s, "purchase", "level 3", 10);
    record.Sample(At(s, 100 + s, s <= 200 ? s : 200, 0));
  }
  record.Finish();
  const Summary& summary = record.summary();
  EXPECT_EQ(summary.tutorialOverSecond, 100);
  EXPECT_EQ(summary.firstRitualSecond, 50);
  EXPECT_EQ(summary.purchases, 3);
  // 130 -> 400 is the longest gap; 400 -> 600 (the end) is shorter.
  EXPECT_DOUBLE_EQ(summary.longestWaitWithoutPurchaseSeconds, 270);
  // The stage flat from 200 s, a purchase at 400 s: the stall 400 -> 600.
  EXPECT_DOUBLE_EQ(summary.longestStageStallSeconds, 200);
  EXPECT_EQ(summary.finalHighestStage, 200);
}

TEST(RunRecorder, WritesARowAMinuteWithTheIncomeEarnedAndEveryRunsHighestStage) {
  RunRecorder record;
  for (int s = 0; s <= 180; ++s) {
    // 2 souls a second; 60 spent in the second minute.
    if (s == 90) record.Purchase(s, "purchase", "a level, with a comma", 60);
    const double spent = s >= 90 ? 60 : 0;
    if (s == 150) record.Reseed(s, "stage 50, 1200 ingots");
    record.Sample(At(s, 2.0 * s - spent, s < 150 ? 50 : 10, 0));
  }
  record.Finish();

  const std::vector<std::string> timeline = Lines(record.TimelineCsv());
  ASSERT_EQ(timeline.size(), 5u);  // header and minutes 0 to 3
  EXPECT_EQ(timeline[0],
            "minute,souls,ingots,seeds,stage,highestStage,soulsPerSecond,purchases,reseeds,"
            "tutorialStep,playing");
  EXPECT_EQ(timeline[2], "1,120,0,0,50,50,2.00,0,0,0,1");
  EXPECT_EQ(timeline[3], "2,180,0,0,50,50,2.00,1,0,0,1");
  EXPECT_EQ(timeline[4], "3,300,0,0,10,10,2.00,1,1,0,1");

  const std::vector<std::string> events = Lines(record.EventsCsv());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], "90.00,purchase,\"a level, with a comma\"");
  EXPECT_EQ(events[2], "150.00,reseed,\"stage 50, 1200 ingots\"");

  const auto summary = nlohmann::json::parse(record.SummaryJson(1.5));
  EXPECT_EQ(summary["reseeds"], 1);
  EXPECT_EQ(summary["firstReseedSecond"], 150);
  EXPECT_EQ(summary["runHighestStages"], nlohmann::json::array({50, 10}));
  EXPECT_EQ(summary["wallSeconds"], 1.5);
  EXPECT_TRUE(summary["tutorialOverSecond"] == 0);
}

TEST(RunRecorder, TimeAwayIsMinutesWithoutPlayAndCountsAsNeitherWaitNorIncome) {
  RunRecorder record;
  // Plays two minutes at 1 soul a second, away from 120 s to 420 s, and
  // comes back to 5,000 souls the time away paid, then plays a minute more.
  for (int s = 0; s <= 120; ++s) record.Sample(At(s, s, 5, 0));
  record.Away(120, 420);
  record.OfflinePaid(5000);
  for (int s = 421; s <= 480; ++s) record.Sample(At(s, 5120 + (s - 420), 6, 0));
  record.Finish();

  const std::vector<std::string> timeline = Lines(record.TimelineCsv());
  ASSERT_EQ(timeline.size(), 10u);  // header and minutes 0 to 8
  EXPECT_EQ(timeline[3], "2,120,0,0,5,5,1.00,0,0,0,1");
  for (int minute = 3; minute <= 7; ++minute)
    EXPECT_EQ(timeline[static_cast<std::size_t>(minute) + 1],
              std::to_string(minute) + ",120,0,0,5,5,0.00,0,0,0,0")
        << "as the game was left, with no play";
  EXPECT_EQ(timeline[9], "8,5180,0,0,6,6,1.00,0,0,0,1") << "what the time away paid is not income";
  // No purchase at all: the wait is the time of play, not of the clock.
  EXPECT_DOUBLE_EQ(record.summary().longestWaitWithoutPurchaseSeconds, 180);
  EXPECT_DOUBLE_EQ(record.summary().longestStageStallSeconds, 120);
}

}  // namespace
}  // namespace autoplay
