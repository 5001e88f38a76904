/*
 * Checks how statistics become text: durations as whole seconds in at most three units, figures in
 * the chosen notation. The functions are static, so no engine or scene is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Notations.h"
#include "core/RunScope.h"
#include "statistics/StatisticsDisplay.h"

namespace {

using game::StatisticsDisplay;

TEST(StatisticsDisplay, TimesReadInWholeSecondsUpToTheLargestUnitsThatMatter) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Parts of a second are cut, not rounded. Once there are days the seconds go too, so 3 minutes
  // 59 reads 03m. Negative and NaN input reads as zero.
  const Case cases[] = {
      {0, "0s"},
      {59.99, "59s"},
      {61, "1m 01s"},
      {3600 + 2 * 60 + 5, "1h 02m 05s"},
      {86400 - 1, "23h 59m 59s"},
      {4 * 86400 + 2 * 3600 + 3 * 60 + 59, "4d 02h 03m"},
      {-5, "0s"},
      {std::nan(""), "0s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatisticsDisplay::TimeText(c.seconds), c.text) << c.seconds;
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
