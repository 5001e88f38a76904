/*
 * Pins down how the ritual manager prices, sells, unlocks and resets its rows, on a small set of
 * test rituals instead of the authored ones. A test sets souls, stat modifiers or a row's fields,
 * triggers a recalculation through a tap, an amount choice, an event or a direct call, and then
 * reads the row's numbers and the texts and panels drawn from them. The rituals of the main
 * fixture unlock for 25 souls, ask 10 more souls for each further level, pay 4 a run and add 2 per
 * level.
 */
#include <gtest/gtest.h>

#include "RitualFixture.h"
#include "core/Notations.h"
#include "platform/Text.h"
#include "rituals/RitualMultiUpgradeHandler.h"

namespace {

using engine::LargeNumber;
using testing_support::RitualFixture;
using testing_support::TestRitual;

class RitualManagerTest : public RitualFixture {
 protected:
  std::string TextOf(int index, const std::string& path) {
    return part(index, path).GetComponent<engine::Text>()->text;
  }
  bool Shown(int index, const std::string& path) { return part(index, path).activeSelf(); }
};

// Level k costs 10 * k, so n levels bought from level L cost 10 * (n * L + n * (n + 1) / 2),
// divided by u and then floored. From level 4, three levels cost 10 * (12 + 6) = 180.
TEST_F(RitualManagerTest, ThePriceOfNLevelsIsTheirSeriesRoundedDownOnceOnTheTotal) {
  struct Case {
    float costDecrease;  // u = 1 + this
    int level;
    int amount;
    const char* price;
  };
  const Case cases[] = {
      {0, 0, 1, "10"},       // the next level alone
      {0, 0, 10, "550"},     // 10 + 20 + ... + 100
      {0, 0, 100, "50500"},  // 10 + 20 + ... + 1000
      {0, 4, 3, "180"},      // levels 5, 6 and 7
      {0.5f, 0, 1, "6"},     // 6.67
      {0.5f, 0, 10, "366"},  // 366.67; flooring each level would give 363
  };
  for (const Case& c : cases) {
    stats->ritualUpgradeCostDecrease.RemoveAllModifiers();
    stats->ritualUpgradeCostDecrease.AddModifier(c.costDecrease);
    // The level has to be in place before ChangeUpgradeAmount, which prices from it.
    row(0).currentRitualLevel = c.level;
    manager->ChangeUpgradeAmount(c.amount);
    EXPECT_EQ(row(0).currentRitualCost, *LargeNumber::Parse(c.price))
        << "level " << c.level << " x" << c.amount << " u " << 1 + c.costDecrease;
    EXPECT_EQ(TextOf(0, "upgradeButton/ritualCost"),
              game::Notations::Notation(row(0).currentRitualCost));
    // The gain is 2 a level for the amount chosen, whatever the level held or the cost stat: x10
    // gives 20.
    EXPECT_EQ(row(0).currentRitualIncomeIncrease, LargeNumber(2 * c.amount));
  }
}

TEST_F(RitualManagerTest, APurchaseWithExactlyThePriceBuysTheLevelsAndOneSoulLessBuysNothing) {
  Unlock(0);
  ASSERT_EQ(test.audio().CountOf("audio/unlock.wav"), 1);
  souls() = 9;
  Tap(0, "upgradeButton");
  EXPECT_EQ(row(0).currentRitualLevel, LargeNumber(0));
  EXPECT_EQ(test.audio().CountOf("audio/upgrade.wav"), 0) << "a refused purchase is silent";

  souls() = 10;
  Tap(0, "upgradeButton");
  EXPECT_EQ(souls(), LargeNumber(0));
  EXPECT_EQ(row(0).currentRitualLevel, LargeNumber(1));
  EXPECT_EQ(row(0).currentIncomeAmount, LargeNumber(6)) << "4 a run plus the level's 2";
  EXPECT_EQ(row(0).currentRitualCost, LargeNumber(20)) << "the second level costs twice the first";
  EXPECT_EQ(TextOf(0, "ritualLevel"), "Lv.1");
  EXPECT_EQ(TextOf(0, "incomeAmount"), "6");
  EXPECT_EQ(TextOf(0, "upgradeButton/ritualCost"), "20");
  EXPECT_EQ(test.audio().CountOf("audio/upgrade.wav"), 1);

  settings->sfxEnabled = false;
  souls() = 20;
  Tap(0, "upgradeButton");
  EXPECT_EQ(row(0).currentRitualLevel, LargeNumber(2)) << "bought without sound";
  EXPECT_EQ(test.audio().CountOf("audio/upgrade.wav"), 1);
}

TEST_F(RitualManagerTest, ALockedRitualSellsNoLevelAndUnlocksOnlyForItsWholePrice) {
  // 24 souls cover a first level at 10, so it is the lock that refuses the level, while the unlock
  // at 25 fails by one soul.
  souls() = 24;
  Tap(1, "upgradeButton");
  Tap(1, "unlockButton");
  EXPECT_FALSE(row(1).isUnlocked);
  EXPECT_EQ(souls(), LargeNumber(24));
  EXPECT_TRUE(Shown(1, "lockedRitualPanel"));
  EXPECT_TRUE(Shown(1, "costCheckPanel")) << "the unlock price is out of reach";

  souls() = 25;
  test.Frames(1, 0.25f);
  EXPECT_FALSE(Shown(1, "costCheckPanel")) << "the unlock price is in reach";
  EXPECT_TRUE(Shown(1, "lockedRitualPanel"));
  Tap(1, "unlockButton");
  EXPECT_TRUE(row(1).isUnlocked);
  EXPECT_EQ(souls(), LargeNumber(0));
  EXPECT_FALSE(Shown(1, "unlockButton"));
  EXPECT_EQ(raised, std::vector<std::string>{"unlocked1"}) << "the achievement of its position";
  EXPECT_EQ(row(1).currentRitualLevel, LargeNumber(0)) << "unlocking buys no level";
  EXPECT_EQ(row(1).currentIncomeAmount, LargeNumber(4));
  // The panels are looked at after a frame has passed. costCheckPanel serves both prices: hidden
  // when 25 souls met the unlock price, shown again now that 0 souls face a level at 10.
  test.Frames(1, 0.25f);
  EXPECT_FALSE(Shown(1, "lockedRitualPanel"));
  EXPECT_TRUE(Shown(1, "costCheckPanel")) << "now the level price is out of reach";
}

TEST_F(RitualManagerTest, TheAmountButtonsRepriceEveryRowAndMoveTheHighlight) {
  Unlock(0);
  souls() = 100;
  ChooseAmount(10);
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(10));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row(i).currentRitualCost, LargeNumber(550)) << i;
  EXPECT_EQ(TextOf(0, "upgradeButton/ritualCost"), "550");
  EXPECT_EQ(TextOf(0, "incomeIncrease"), "+20");
  EXPECT_EQ(TextOf(0, "incomeIncreaseLabel"), "for 10 levels") << "what the purchase adds";
  EXPECT_TRUE(Shown(0, "costCheckPanel")) << "100 souls no longer cover the price";

  const auto sprite = [this](const char* name) {
    return strip->FindChild(name)->GetComponent<engine::Image>()->sprite;
  };
  const auto label = [this](const char* name) {
    return strip->FindChild(name)->GetComponentInChildren<engine::Text>()->color;
  };
  const auto& chosen = game::RitualMultiUpgradeHandler::kSelectedText;
  EXPECT_EQ(sprite("ritualAmountx10"), "sprites/ui/shell/tab_selected.png");
  EXPECT_EQ(sprite("ritualAmountx1"), "sprites/ui/shell/tab_normal.png");
  // Only green is compared, which tells the two states apart as long as kSelectedText's green is
  // not that of white.
  EXPECT_EQ(label("ritualAmountx10").g, chosen.g);
  EXPECT_EQ(label("ritualAmountx1").g, engine::Color::White().g);

  ChooseAmount(100);
  EXPECT_EQ(row(0).currentRitualCost, LargeNumber(50500));
  EXPECT_EQ(TextOf(3, "incomeIncreaseLabel"), "for 100 levels");
  ChooseAmount(1);
  EXPECT_EQ(row(0).currentRitualCost, LargeNumber(10));
  EXPECT_EQ(TextOf(0, "incomeIncreaseLabel"), "per level");
  test.Frames(1, 0.25f);
  EXPECT_FALSE(Shown(0, "costCheckPanel"));
}

TEST_F(RitualManagerTest, APurchaseRewritesTheRowsItDidNotChangeInTheStyleChosenSince) {
  Unlock(0);
  ChooseAmount(100);
  EXPECT_EQ(TextOf(1, "upgradeButton/ritualCost"), "50.50a");
  game::Notations::SetStyle(game::NotationStyle::Scientific);
  souls() = 50500;
  Tap(0, "upgradeButton");
  // From level 100 the next hundred cost 10 * (100 * 100 + 5050) = 150500, which reads 1.51e5 at
  // two decimals.
  EXPECT_EQ(TextOf(0, "upgradeButton/ritualCost"), "1.51e5") << "levels 101 to 200";
  EXPECT_EQ(TextOf(1, "upgradeButton/ritualCost"), "5.05e4") << "its price did not change";
  EXPECT_EQ(TextOf(1, "incomeIncrease"), "+200");
  game::Notations::SetStyle(game::NotationStyle::Letters);
  manager->UpdateRitualUI();
  EXPECT_EQ(TextOf(1, "upgradeButton/ritualCost"), "50.50a");
}

TEST_F(RitualManagerTest, RunTimesReadAsMinutesAndSecondsOfAtLeastOneSecond) {
  // Zero is shown as one second. Minutes wrap at sixty and hours are dropped: 3700 s is 61 min 40
  // s and reads 01:40.
  const std::pair<int, const char*> cases[] = {
      {0, "00:01"}, {1, "00:01"}, {4, "00:04"}, {90, "01:30"}, {3700, "01:40"}};
  for (const auto& [seconds, text] : cases) {
    row(0).currentRitualTime = seconds;
    manager->UpdateRitualUI();
    EXPECT_EQ(TextOf(0, "progressBar/ritualTime"), text) << seconds;
  }
  EXPECT_EQ(TextOf(0, "ritualName"), "vigil");
  EXPECT_EQ(part(0, "image").GetComponent<engine::Image>()->sprite, "sprites/rituals/vigil.png");
  EXPECT_EQ(TextOf(0, "unlockButton/unlockCost"), "25");
}

TEST_F(RitualManagerTest, RelicsChangeTimeUnlockPriceAndIncomeOfEveryRow) {
  stats->soulIncrease.AddModifier(0.2f);
  stats->ritualUnlockCostDecrease.AddModifier(1.0f);
  stats->ritualTimeReductionDecrease.AddModifier(0.5f);
  // The rows take the new stats when this event is raised, so the modifiers have to be added
  // first.
  game::GameEvents::artifactUpgraded.Raise();

  // Summed in float before it becomes a LargeNumber; writing 1.2 as a double would give a slightly
  // different factor and could fail the exact comparisons.
  const LargeNumber g(1.0f + 0.2f);
  EXPECT_EQ(row(0).currentRitualTime, 60) << "90 s / 1.5";
  EXPECT_EQ(row(3).currentRitualTime, 3) << "4 s / 1.5, rounded up";
  // 25 / (1 + 1), kept as a fraction, where a level price would be floored. The level price itself
  // stays 10 below, as its own stat was not touched.
  EXPECT_EQ(row(0).currentUnlockCost, LargeNumber(12.5));
  EXPECT_EQ(row(0).currentIncomeAmount, LargeNumber(4) * g);
  EXPECT_EQ(row(0).currentRitualIncomeIncrease, LargeNumber(2) * g);
  EXPECT_EQ(TextOf(0, "progressBar/ritualTime"), "01:00");

  souls() = 12.5;
  Tap(0, "unlockButton");
  souls() = 10;
  Tap(0, "upgradeButton");
  EXPECT_EQ(row(0).currentIncomeAmount, LargeNumber(4) * g + LargeNumber(2) * g);
}

TEST_F(RitualManagerTest, ARelicChangePaysTheLevelsOnceWhateverAmountIsChosen) {
  const LargeNumber g(1.0f + 0.1f);
  for (const int amount : {1, 10, 100}) {
    SCOPED_TRACE(amount);
    // Each pass begins again without the soul bonus and with the rows told of it, so that the
    // modifier added below counts once per pass.
    stats->soulIncrease.RemoveAllModifiers();
    game::GameEvents::artifactUpgraded.Raise();
    row(3).currentRitualLevel = 5;
    ChooseAmount(amount);
    stats->soulIncrease.AddModifier(0.1f);
    game::GameEvents::artifactUpgraded.Raise();
    // (4 + 2 * 5) * 1.1 = 15.4 for each amount; the amount goes into the increase instead, which
    // at x100 is 2 * 100 * 1.1 = 220.
    EXPECT_EQ(row(3).currentIncomeAmount, (LargeNumber(4) + LargeNumber(2) * 5) * g)
        << "4 a run and 2 for each of 5 levels, times the soul factor";
    EXPECT_EQ(TextOf(3, "incomeAmount"), game::Notations::Notation(row(3).currentIncomeAmount));
    EXPECT_EQ(row(3).currentRitualIncomeIncrease, LargeNumber(2) * amount * g);
  }

  // What a run of the 4-second ritual pays.
  Unlock(3);
  // Emptied so that the balance afterwards is the payment alone. Twenty frames of 0.25 s are 5 s,
  // enough for one run of 4 s and too short for a second.
  souls() = 0;
  Tap(3, "beginButton");
  test.Frames(20, 0.25f);
  EXPECT_EQ(souls(), (LargeNumber(4) + LargeNumber(2) * 5) * g);
}

// StartUpgradeManager tells the rows apart by their level. At level 3 the price is worked out
// again, 10 * (3 + 1) = 40, while the 7 and the 5 set below, unlike the ritual's own 25 and 90,
// have to survive; row 1 at level 0 loses its 123.
TEST_F(RitualManagerTest, StartUpFreshensRowsAtLevelZeroAndKeepsWhatARestoredRowHolds) {
  // As a save restores a row: a level, a stale price and its own figures.
  game::RitualDisplay& restored = row(0);
  restored.currentRitualLevel = 3;
  restored.currentRitualCost = 999;
  restored.currentIncomeAmount = 10;
  restored.currentUnlockCost = 7;
  restored.currentRitualTime = 5;
  restored.isUnlocked = true;
  row(1).currentIncomeAmount = 123;
  manager->StartUpgradeManager();

  EXPECT_EQ(restored.currentRitualCost, LargeNumber(40)) << "priced from its level, not saved";
  EXPECT_EQ(restored.currentIncomeAmount, LargeNumber(10));
  EXPECT_EQ(restored.currentUnlockCost, LargeNumber(7));
  EXPECT_EQ(restored.currentRitualTime, 5);
  EXPECT_TRUE(restored.isUnlocked);
  EXPECT_EQ(row(1).currentIncomeAmount, LargeNumber(4)) << "a row at level 0 starts afresh";
  EXPECT_EQ(row(1).currentRitualTime, 0);
}

TEST_F(RitualManagerTest, AFreshRowIsPricedAtStartUpAsEveryRepricingPricesIt) {
  stats->ritualUpgradeCostDecrease.AddModifier(0.5f);
  stats->soulIncrease.AddModifier(0.1f);
  game::GameEvents::artifactUpgraded.Raise();
  // Copies, as StartUpgradeManager writes the same fields again. The start-up pricing and the
  // repricing after an event have to agree, or a row would show another price after a launch.
  const LargeNumber price = row(1).currentRitualCost;
  const LargeNumber increase = row(1).currentRitualIncomeIncrease;
  ASSERT_EQ(price, LargeNumber(6)) << "10 / 1.5, floored";
  ASSERT_EQ(increase, LargeNumber(2) * LargeNumber(1.0f + 0.1f));

  // As the next launch starts the rows of a save at level 0.
  manager->StartUpgradeManager();
  EXPECT_EQ(row(1).currentRitualCost, price);
  EXPECT_EQ(row(1).currentRitualIncomeIncrease, increase);
  EXPECT_EQ(TextOf(1, "upgradeButton/ritualCost"), "6");
  EXPECT_EQ(TextOf(1, "incomeIncrease"), "+" + game::Notations::Notation(increase));
}

TEST_F(RitualManagerTest, AReseedLocksEveryRitualAtLevelZeroWithAnAmountOfOne) {
  Unlock(0);
  Unlock(2);
  ChooseAmount(10);
  souls() = 550;
  Tap(0, "upgradeButton");
  ASSERT_EQ(row(0).currentRitualLevel, LargeNumber(10));

  game::GameEvents::performReseedEvent.Raise();
  test.Frames(1, 0.25f);
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(1));
  // The loop takes in rows 1 and 3, which were never unlocked, as the reset must leave the four
  // rows alike.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(row(i).isUnlocked) << i;
    EXPECT_EQ(row(i).currentRitualLevel, LargeNumber(0)) << i;
    EXPECT_EQ(row(i).currentRitualCost, LargeNumber(10)) << i;
    EXPECT_EQ(row(i).currentIncomeAmount, LargeNumber(4)) << i;
    EXPECT_TRUE(Shown(i, "unlockButton")) << i;
    EXPECT_TRUE(Shown(i, "lockedRitualPanel")) << i;
  }
  EXPECT_EQ(TextOf(0, "ritualLevel"), "Lv.0");
  const auto sprite = [this](const char* name) {
    return strip->FindChild(name)->GetComponent<engine::Image>()->sprite;
  };
  EXPECT_EQ(sprite("ritualAmountx1"), "sprites/ui/shell/tab_selected.png")
      << "the amount bought is the one shown as chosen";
  EXPECT_EQ(sprite("ritualAmountx10"), "sprites/ui/shell/tab_normal.png");
  EXPECT_EQ(strip->FindChild("ritualAmountx1")->GetComponentInChildren<engine::Text>()->color.g,
            game::RitualMultiUpgradeHandler::kSelectedText.g);
  // 550 souls would pay for ten levels, so reaching level 1 shows that the purchase itself went
  // back to one, not just the highlight.
  Unlock(0);
  souls() = 550;
  Tap(0, "upgradeButton");
  EXPECT_EQ(row(0).currentRitualLevel, LargeNumber(1));
}

TEST_F(RitualManagerTest, AReseedPaysEveryRitualItsBaseRunTimesTheSoulFactorOnce) {
  stats->soulIncrease.AddModifier(0.25f);
  game::GameEvents::artifactUpgraded.Raise();
  // At level 7 the row pays (4 + 14) * 1.25 = 22.5; the reseed brings it to 4 * 1.25 = 5. Applying
  // the factor twice would give 6.25.
  row(0).currentRitualLevel = 7;
  manager->ChangeUpgradeAmount();
  game::GameEvents::performReseedEvent.Raise();
  const LargeNumber g(1.0f + 0.25f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(row(i).currentIncomeAmount, LargeNumber(4) * g) << i;
    EXPECT_EQ(row(i).currentRitualIncomeIncrease, LargeNumber(2) * g) << i;
  }
  EXPECT_EQ(TextOf(0, "incomeAmount"), "5");
}

TEST_F(RitualManagerTest, AtQuitEveryRowKeepsTheSingleLevelPriceAndIncrease) {
  // At x100 the row holds 50500 and +200. Quit has to return to an amount of one, or these would
  // be the figures left in the row.
  ChooseAmount(100);
  test.engine().Quit();
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(1));
  EXPECT_EQ(row(0).currentRitualCost, LargeNumber(10));
  EXPECT_EQ(row(0).currentRitualIncomeIncrease, LargeNumber(2));
}

// Twenty-one rituals: only the first twenty have an unlock achievement.
class TwentyOneRituals : public RitualFixture {
 protected:
  // Many is static because it is called before the base class, and so this object, is constructed.
  TwentyOneRituals() : RitualFixture(Many()) {}
  static std::vector<game::Ritual> Many() {
    std::vector<game::Ritual> rituals;
    for (int i = 0; i < 21; ++i) rituals.push_back(TestRitual("rite" + std::to_string(i), 5));
    return rituals;
  }
};

// Positions count from zero: 20 is the twenty-first ritual and 19 the last with an achievement.
// Nothing may be in raised after the first unlock, so the list is compared whole after the second.
TEST_F(TwentyOneRituals, UnlockingPastTheTwentiethRaisesNoAchievement) {
  Unlock(20);
  EXPECT_TRUE(row(20).isUnlocked);
  EXPECT_TRUE(raised.empty());
  Unlock(19);
  EXPECT_EQ(raised, std::vector<std::string>{"unlocked19"});
}

}  // namespace
