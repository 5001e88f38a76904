#include <gtest/gtest.h>

#include "core/Notations.h"
#include "core/RunScope.h"
#include "statistics/StatisticsDisplay.h"

namespace {

using game::StatisticsDisplay;

// The times read as the offline window's: an absence of five days is
// "5d 00h 00m" in both, and two hours less a few milliseconds "2h 00m".
TEST(StatisticsDisplay, TimesReadAsEveryDurationOfTheGame) {
  game::StatisticsFigures figures;
  figures.timePlayed = 2 * 3600 - 0.004;
  figures.timeAway = 120 * 3600;
  const auto texts = StatisticsDisplay::Texts(figures);
  EXPECT_EQ(texts[0], "2h 00m");
  EXPECT_EQ(texts[8], "5d 00h 00m");
}

TEST(StatisticsDisplay, AmountsAndCountsFollowTheChosenNotation) {
  game::RunScope run;  // the notation chosen lasts for this test only
  game::StatisticsFigures figures;
  figures.soulsEarned = 15000;
  figures.kills = 1234;
  figures.highestStage = 123456;
  game::Notations::SetStyle(game::NotationStyle::Scientific);
  const auto texts = StatisticsDisplay::Texts(figures);
  EXPECT_EQ(texts[1], "1.50e4");
  EXPECT_EQ(texts[2], "1.23e3");
  EXPECT_EQ(texts[3], "123456") << "a wave is its number, as the header shows it";
}

}  // namespace
