/*
 * Runs the purchase rules on plain numbers, with no scene or engine: which option to buy, how many
 * levels at once, whether to wait for a larger lot, and whether new gear should replace the worn.
 * Prices, souls and incomes go to these functions as base-10 logarithms, while gains, levels and
 * waits in seconds stay plain. Most tests are tables whose rows often differ in one number, so
 * that a row pins the point where the answer turns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/PurchaseChooser.h"

namespace autoplay {
namespace {

using Kind = PurchaseOption::Kind;

// Takes the price as a plain number and stores its logarithm, so a price of 100 is held as 2; a
// price of zero would become minus infinity.
PurchaseOption Option(Kind kind, double price, double gain) {
  PurchaseOption option;
  option.kind = kind;
  option.log10Price = std::log10(price);
  option.gain = gain;
  return option;
}

const Strategy& Balanced() {
  return Strategies().front();
}

// The expected value is an index into the options; nullopt means that nothing is bought now,
// whether to save up or because no option is worth it.
struct Case {
  const char* what;
  double souls;
  double income;
  std::vector<PurchaseOption> options;
  std::optional<std::size_t> expected;
};

TEST(PurchaseChooser, BuysTheMostGainPerSoulAndSavesUpOnlyWhileThatIsShort) {
  // In the first row 1.0 / 500 = 0.002 beats 0.1 / 100 = 0.001. In the saving rows the best option
  // costs 400 with 100 in hand: at 10 souls a second the missing 300 take 30 seconds, within the
  // patience of 60, but at 1 a second they take 300, so the option for 50 is bought.
  const Case cases[] = {
      {"the dearer option that adds more per soul wins",
       1000,
       10,
       {Option(Kind::RitualLevel, 100, 0.1), Option(Kind::RitualLevel, 500, 1.0)},
       1},
      {"a cheap option that adds more per soul wins over a big one",
       1000,
       10,
       {Option(Kind::GearLevel, 900, 0.5), Option(Kind::RitualUnlock, 10, 0.2)},
       1},
      {"the best is saved up for when it comes within the patience",
       100,
       10,
       {Option(Kind::RitualLevel, 50, 0.01), Option(Kind::RitualLevel, 400, 1.0)},
       std::nullopt},
      {"past the patience the best affordable is bought instead",
       100,
       1,
       {Option(Kind::RitualLevel, 50, 0.01), Option(Kind::RitualLevel, 400, 1.0)},
       0},
      {"nothing affordable and the best far off: nothing",
       1,
       0.001,
       {Option(Kind::RitualLevel, 50, 0.1)},
       std::nullopt},
      {"an option that adds nothing is never chosen",
       1000,
       10,
       {Option(Kind::GearLevel, 10, 0)},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChoosePurchase(c.options, std::log10(c.souls), std::log10(c.income), Balanced(), 60),
              c.expected);
  }
}

TEST(PurchaseChooser, TheStrategyTiltsTheChoiceBetweenRitualsAndGear) {
  // Equal value per soul: the weights decide.
  const std::vector<PurchaseOption> options{Option(Kind::RitualLevel, 100, 0.1),
                                            Option(Kind::GearLevel, 100, 0.12)};
  // The 3 and 1 are logarithms: 1000 souls and 10 a second, so both options are affordable. Gear
  // leads by 0.12 to 0.1 at the same price, and the rituals strategy must outweigh that lead to
  // pick index 0.
  EXPECT_EQ(ChoosePurchase(options, 3, 1, *FindStrategy("balanced"), 60), 1u);
  EXPECT_EQ(ChoosePurchase(options, 3, 1, *FindStrategy("rituals"), 60), 0u);
  EXPECT_EQ(ChoosePurchase(options, 3, 1, *FindStrategy("gear"), 60), 1u);
  EXPECT_FALSE(FindStrategy("hoarder"));
  EXPECT_EQ(StrategyNames(), "balanced, rituals, gear");
}

TEST(PurchaseChooser, BuysLevelsInBulkOnlyWhenEachCostsLittleMoreAndTheSoulsCoverThem) {
  const std::vector<int> amounts{1, 10, 100};
  struct Case {
    const char* what;
    double level;
    double souls;  // the single level costs 100
    int expected;
  };
  // Each further level costs 1 / (level + 1) of the first price more. From level 500 a hundred
  // levels cost 100 x (100 + 4950 / 501), about 10988, or 1.1 times the single price each; 5000
  // souls miss that but cover ten for about 1009.
  const Case cases[] = {
      // Ten levels from level 5 cost 100 x (10 + 45 / 6) = 1750, 75 % dearer a level.
      {"low levels are bought one at a time however rich the player", 5, 1e9, 1},
      // From level 17 ten levels cost at most a quarter more each: 100 x 12.5.
      {"ten at once from level 17", 17, 1250, 10},
      {"not while the souls fall short of the ten", 17, 1249, 1},
      {"a hundred once they cost little more each", 500, 1e6, 100},
      {"ten when the hundred is not covered", 500, 5000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 2 is the logarithm of the single level's price of 100, and 1.25 is the highest average
    // price per level, relative to the single one, at which a lot is still bought.
    EXPECT_EQ(BulkAmount(amounts, c.level, 2, std::log10(c.souls), 1.25), c.expected);
  }
  EXPECT_EQ(BulkAmount({1}, 500, 2, 9, 1.25), 1) << "without bulk buttons, single levels";
}

TEST(PurchaseChooser, WaitsAFewSecondsForALotOfLevelsRatherThanBuyingOneNow) {
  const std::vector<int> amounts{1, 10, 100};
  struct Case {
    const char* what;
    double level;
    double souls;   // the single level costs 100
    double income;  // souls a second
    bool waits;
  };
  // 109 souls at 11 a second take 9.9 seconds, just inside the limit of 10, and at 10 a second
  // 10.9, just outside. A hundred levels cost about 10988, so from 2000 souls at 1000 a second
  // they are 9 seconds away. From level 5 even ten levels are too dear each, so no income makes
  // waiting worthwhile.
  const Case cases[] = {
      // Ten levels from level 500 cost about 1009: 109 short, 11 a second.
      {"ten at once are ten seconds away", 500, 900, 11, true},
      {"ten at once are further off", 500, 900, 10, false},
      {"ten are covered now and a hundred are far", 500, 1100, 1, false},
      {"a hundred come within the wait", 500, 2000, 1000, true},
      {"low levels are bought singly however fast the souls come", 5, 150, 1e6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WaitForBulk(amounts, c.level, 2, std::log10(c.souls), std::log10(c.income), 1.25, 10),
              c.waits);
  }
  EXPECT_FALSE(WaitForBulk({1}, 500, 2, 2, 9, 1.25, 10))
      << "without bulk buttons, nothing to wait for";
}

TEST(PurchaseChooser, ReplacesWornGearOnlyWhenTheNewIsStrongerWithTheOldsPermanentLevels) {
  struct Case {
    const char* what;
    double candidateGain, candidatePerma, wornGain, wornTemp, wornPerma;
    bool expected;
  };
  // The third row is the first with ten permanent levels added to the worn item, which turns the
  // answer to no; the fourth gives the candidate ten as well and turns it back. In the last row
  // 3.2 / 3 is only about 1.07.
  const Case cases[] = {
      {"a third more a level, nothing permanent on the worn", 4, 0, 3, 20, 0, true},
      {"the same a level is no reason to change", 3, 0, 3, 20, 0, false},
      {"the worn item's permanent levels outweigh a better item", 4, 0, 3, 20, 10, false},
      {"an item taken off comes back with its own permanent levels", 4, 10, 3, 20, 10, true},
      {"less than a tenth stronger is not worth the change", 3.2, 0, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        ReplacementStronger(c.candidateGain, c.candidatePerma, c.wornGain, c.wornTemp, c.wornPerma),
        c.expected);
  }
}

}  // namespace
}  // namespace autoplay
