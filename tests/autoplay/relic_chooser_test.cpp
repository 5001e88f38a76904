/*
 * Checks the relic rules on numbers alone: what a relic is worth under a strategy, which waiting
 * relic to put on and where, and when seeds are saved for another relic instead of being spent on
 * levels. The worths that the first rule yields are the kind of figures the second compares,
 * though here they are written by hand to keep the rules apart.
 */
#include <gtest/gtest.h>

#include "autoplay/RelicChooser.h"
#include "items/Artifact.h"

namespace autoplay {
namespace {

// The pointer to member lets one helper set whichever float stat a case needs, leaving the others
// at their defaults.
game::Artifact Relic(float game::Artifact::*field, float value, int level = 0) {
  game::Artifact relic;
  relic.*field = value;
  relic.level = level;
  return relic;
}

TEST(RelicChooser, ARelicIsWorthItsFractionsTimesItsLevelPlusOneAsTheStrategyWeighsThem) {
  const Strategy& balanced = Strategies().front();
  // Copied into a local because the cases hold their strategy by reference, and it must outlive
  // them.
  const Strategy rituals = *FindStrategy("rituals");
  using A = game::Artifact;
  struct Case {
    const char* what;
    game::Artifact relic;
    const Strategy& strategy;
    double worth;
  };
  game::Artifact compass = Relic(&A::soulGain, 0.15f, 1);
  compass.ingotGain = 0.1f;
  // A level counts on top of one: 0.1 at level 4 is 0.1 x 5 = 0.5. The unlock price is quartered,
  // 0.2 x 0.25 = 0.05. The compass at level 1 doubles its sum, with only the ingot part scaled by
  // the gear weight.
  const Case cases[] = {
      {"a gain", Relic(&A::soulGain, 0.1f), balanced, 0.1},
      {"a level more", Relic(&A::soulGain, 0.1f, 4), balanced, 0.5},
      {"a price lowered counts as a gain", Relic(&A::equipmentUpgradeIngotCost, 0.2f), balanced,
       0.2},
      {"a ritual's unlock, paid once a run, counts a quarter", Relic(&A::ritualOpenCost, 0.2f),
       balanced, 0.05},
      {"a stat no price reads counts nothing", Relic(&A::tierUpgradeCost, 0.2f, 9), balanced, 0},
      {"every fraction, each weighed by its kind", compass, rituals,
       (0.15 + 0.1 * rituals.gearWeight) * 2},
  };
  // The stats are floats and the expected worths doubles, so 0.1f and 0.1 differ slightly and need
  // the tolerance.
  for (const Case& c : cases) EXPECT_NEAR(RelicWorth(c.relic, c.strategy), c.worth, 1e-6) << c.what;
}

TEST(RelicChooser, TheBestWaitingGoesIntoAFreeRowOrInPlaceOfTheLeastWorn) {
  struct Case {
    const char* what;
    std::vector<double> worn, waiting;
    int rows;
    // Indexes into waiting and worn. An empty replacing beside a chosen relic means that it goes
    // into a free row.
    std::optional<int> waitingChosen, replacing;
  };
  // With 0.5, 0.2 and 0.4 worn, the waiting 0.3 at index 1 beats the least worn, 0.2, also at
  // index 1. A tie, 0.3 against 0.3, changes nothing. In the last row four are worn for three
  // rows, so none is free and 0.25 replaces the 0.2.
  const Case cases[] = {
      {"nothing waiting", {0.1}, {}, 3, std::nullopt, std::nullopt},
      {"a free row takes the best waiting, whatever is worn",
       {0.5},
       {0.1, 0.3, 0.2},
       3,
       1,
       std::nullopt},
      {"every row taken: in place of the least worn", {0.5, 0.2, 0.4}, {0.1, 0.3}, 3, 1, 1},
      {"every row taken and nothing better waiting",
       {0.5, 0.3, 0.4},
       {0.3, 0.1},
       3,
       std::nullopt,
       std::nullopt},
      {"a relic worn past the rows open (a launch closed one) still counts",
       {0.5, 0.2, 0.4, 0.3},
       {0.25},
       3,
       0,
       1},
  };
  for (const Case& c : cases) {
    const std::optional<RelicToPutOn> chosen = ChooseRelicToPutOn(c.worn, c.waiting, c.rows);
    ASSERT_EQ(chosen.has_value(), c.waitingChosen.has_value()) << c.what;
    if (!chosen) continue;
    EXPECT_EQ(chosen->waiting, *c.waitingChosen) << c.what;
    EXPECT_EQ(chosen->replacing, c.replacing) << c.what;
  }
}

TEST(RelicChooser, SeedsAreSavedForTheNextRelicWhileARowIsFreeOrOnceTheLevelsAreDear) {
  struct Case {
    const char* what;
    std::optional<double> cheapestLevel;
    bool rowFree;
    bool save;
  };
  // The limit of 250 is inclusive: at 240 seeds go to levels, at 250 they are saved. A free row
  // decides before the price is looked at, so even a level for 60 has to wait.
  const Case cases[] = {
      {"a row free for it", 60, true, true},
      {"no relic worn to level", std::nullopt, false, true},
      {"levels cheap: levels first", 240, false, false},
      {"levels at the dear price", 250, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveForTheNextRelic(c.cheapestLevel, c.rowFree, 250), c.save) << c.what;
}

}  // namespace
}  // namespace autoplay
