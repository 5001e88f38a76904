/*
 * Plays the reseed from permission to payout and checks the texts of its window against worked
 * amounts. A test sets wave and kills, raises the permission event, prompts the window and then
 * starts the reseed. The order matters: without permission the window stays shut, and the amounts
 * are taken when it is filled, so later kills change neither the texts nor the payment. Reseeding
 * raises its event first, pays afterwards and uses up the permission.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/RunScope.h"
#include "items/ArtifactStats.h"
#include "platform/Text.h"
#include "progress/ReseedManager.h"
#include "progress/ReseedWindow.h"
#include "support/TestEngine.h"

namespace {

using game::GameEvents;

// A missing field yields a text that no test expects, so the comparison fails with a readable
// message instead of a null access.
std::string TextOf(const engine::Text* field) {
  return field != nullptr ? field->text : "(no field)";
}

// The reseed window as the game builds it, over a scene holding just what
// it reads: the balances, a battle standing still and the relic stats.
class Reseed : public ::testing::Test {
 protected:
  Reseed() {
    engine::Scene& scene = test.scene();
    manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    battle = &scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
    stats = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    reseed = &game::BuildReseed(scene, nullptr);
    // Records the balance at the moment the event arrives, which lets a test tell whether payment
    // comes before or after it.
    performed = GameEvents::performReseedEvent.Subscribe([this] {
      ++reseeds;
      ingotsWhenHeard = manager->playerInfo.ingots.ToString();
    });
    test.Frames(1, 0.02f);
  }
  // The body runs before the members are destroyed, so the listener's counter and text still exist
  // during the reset.
  ~Reseed() override { test.Reset(); }

  void At(int stage, int kills) {
    battle->stageNumber = stage;
    battle->kills = kills;
  }
  std::string Ingots() const { return manager->playerInfo.ingots.ToString(); }
  bool WindowShown() const { return reseed->reseedWindow->activeSelf(); }

  testing_support::TestEngine test;
  game::GameManager* manager = nullptr;
  game::BattleManager* battle = nullptr;
  game::ArtifactStats* stats = nullptr;
  game::ReseedManager* reseed = nullptr;
  game::Subscription performed;
  int reseeds = 0;
  std::string ingotsWhenHeard;
};

struct RewardCase {
  int stage;
  int kills;
  float ingotIncrease;
  const char* stageIngots;
  const char* percent;
  const char* artifactIngots;
  const char* finalIngots;  // as the window writes it
  const char* paid;
};

// What the test's name and its listing print of a case: the same in every build.
std::string CaseName(const RewardCase& c) {
  // Wave 7 without kills at 0.25 becomes Stage7Kills0Bonus25. The fraction is turned into a whole
  // percentage because a test name cannot hold a point.
  return "Stage" + std::to_string(c.stage) + "Kills" + std::to_string(c.kills) + "Bonus" +
         std::to_string(static_cast<int>(c.ingotIncrease * 100));
}
// GoogleTest finds this overload by argument type; otherwise it would print the raw bytes of the
// struct, pointers included.
void PrintTo(const RewardCase& c, std::ostream* out) {
  *out << CaseName(c);
}

class ReseedReward : public Reseed, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ReseedReward, TheWindowShowsAndTheReseedPaysStageTimesItsTruncatedHalfPlusKillsAndTheBonus) {
  const RewardCase& c = GetParam();
  At(c.stage, c.kills);
  // Must come before the prompt, which works out the amounts.
  stats->AddModifier(stats->ingotIncrease, c.ingotIncrease);
  GameEvents::canReseedEvent.Raise();
  reseed->PromptReseedWindow();

  ASSERT_TRUE(WindowShown());
  EXPECT_EQ(TextOf(reseed->stageNumberText), std::to_string(c.stage));
  EXPECT_EQ(TextOf(reseed->stageIngotsText), std::string("Wave Ingots: ") + c.stageIngots);
  EXPECT_EQ(TextOf(reseed->killsNumberText), std::to_string(c.kills));
  EXPECT_EQ(TextOf(reseed->killsIngotsText), "Kills Ingots: " + std::to_string(c.kills));
  EXPECT_EQ(TextOf(reseed->artifactIncreaseText), c.percent);
  EXPECT_EQ(TextOf(reseed->artifactIngotsText), std::string("Relic Modifier: ") + c.artifactIngots);
  EXPECT_EQ(TextOf(reseed->finalText), "Total Ingots:");
  EXPECT_EQ(TextOf(reseed->finalIngotsText), c.finalIngots);

  // Set after the window was filled. Starting from 5 shows that the payment is added, 605 in the
  // first case, and the 70 souls must drop to zero.
  manager->playerInfo.ingots = 5;
  manager->playerInfo.souls = 70;
  reseed->InitializeReseed();
  EXPECT_EQ(reseeds, 1);
  EXPECT_EQ(ingotsWhenHeard, "5") << "the ingots come after every listener has reset";
  EXPECT_EQ(Ingots(), (engine::LargeNumber(5) + *engine::LargeNumber::Parse(c.paid)).ToString());
  EXPECT_EQ(manager->playerInfo.souls.ToString(), "0");
  EXPECT_FALSE(reseed->canReseed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReseedReward,
    ::testing::Values(RewardCase{25, 300, 0, "300", "0%", "0", "600", "600"},
                      RewardCase{7, 0, 0.25f, "21", "25%", "6", "27", "27"},
                      RewardCase{1, 0, 0, "0", "0%", "0", "0", "0"},
                      // Beyond a 32-bit product: 100000 x 50000, written as every amount is.
                      RewardCase{100000, 1, 0.5f, "5.00c", "50%", "2.50c", "7.50c", "7500000002"}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return CaseName(info.param); });

TEST_F(Reseed, TheWindowKeepsTheAmountsOfTheMomentItWasFilled) {
  // 50 x 25 + 40 = 1290. Worked out afresh after the 25 extra kills it would be 1315.
  At(50, 40);
  GameEvents::canReseedEvent.Raise();
  reseed->PromptReseedWindow();
  ASSERT_EQ(TextOf(reseed->finalIngotsText), "1.29a");

  // The fight goes on behind the window.
  for (int i = 0; i < 25; ++i) GameEvents::soulCollected.Raise();
  ASSERT_EQ(battle->kills, 65);
  test.Frames(3, 0.1f);
  EXPECT_EQ(TextOf(reseed->killsNumberText), "40");
  reseed->InitializeReseed();
  EXPECT_EQ(Ingots(), "1290");
}

TEST_F(Reseed, TheWindowOpensOnlyWhileTheBattleAllowsAReseedAndOnceAgainAfterANewPermission) {
  At(60, 3);
  reseed->PromptReseedWindow();
  EXPECT_FALSE(WindowShown()) << "no permission yet";
  EXPECT_FALSE(reseed->openControl->activeSelf());
  EXPECT_EQ(TextOf(reseed->finalIngotsText), "") << "nothing was filled";

  GameEvents::canReseedEvent.Raise();
  EXPECT_TRUE(reseed->openControl->activeSelf()) << "the control shows with the permission";
  reseed->PromptReseedWindow();
  ASSERT_TRUE(WindowShown());
  reseed->InitializeReseed();
  // Hidden by hand, so that the next check sees whether the prompt opens the window and not a
  // leftover.
  reseed->reseedWindow->SetActive(false);
  EXPECT_FALSE(reseed->openControl->activeSelf());

  At(12, 0);
  reseed->PromptReseedWindow();
  EXPECT_FALSE(WindowShown()) << "a reseed ends the permission";
  EXPECT_EQ(reseeds, 1);

  // 50 x 25 + 7 = 1257, which the window rounds to 1.26a.
  At(50, 7);
  GameEvents::canReseedEvent.Raise();
  reseed->PromptReseedWindow();
  EXPECT_TRUE(WindowShown()) << "the battle allowed it anew";
  EXPECT_EQ(TextOf(reseed->finalIngotsText), "1.26a");
}

TEST_F(Reseed, TheAmountsOfAnOpenWindowFollowTheNotationChosen) {
  game::RunScope run;  // the notation chosen lasts for this test only
  // 1026 x 513 = 526338, and with 1500 kills 527838: the 526.34a and 5.28e5 expected below.
  At(1026, 1500);
  GameEvents::canReseedEvent.Raise();
  reseed->PromptReseedWindow();
  ASSERT_EQ(TextOf(reseed->stageIngotsText), "Wave Ingots: 526.34a");

  game::Notations::SetStyle(game::NotationStyle::Scientific);
  // The window is not prompted again; its open texts must change in place, while the zero bonus
  // reads 0 as before.
  GameEvents::notationChanged.Raise();
  EXPECT_EQ(TextOf(reseed->stageIngotsText), "Wave Ingots: 5.26e5");
  EXPECT_EQ(TextOf(reseed->killsIngotsText), "Kills Ingots: 1.50e3");
  EXPECT_EQ(TextOf(reseed->artifactIngotsText), "Relic Modifier: 0");
  EXPECT_EQ(TextOf(reseed->finalIngotsText), "5.28e5");
  EXPECT_EQ(TextOf(reseed->stageNumberText), "1026") << "a wave is its number";
}

}  // namespace
