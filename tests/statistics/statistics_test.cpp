/*
 * Runs the whole game scene and checks the two sets of statistics, one for the current run and one
 * for all time. Figures grow through game events, pickups, collected achievements and passing
 * frames; a reseed clears the run but not the all-time set. Tests read them from the live manager
 * or from the exported state. Those about saving quit, change the clock or the save file, and
 * launch again on the same file. Balances are compared beside the figures, since what was earned
 * and what is held are different things.
 */
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "persistence/SaveFixture.h"
#include "progress/ReseedManager.h"
#include "rituals/RitualDisplay.h"
#include "rituals/RitualManager.h"
#include "souls/IngotCollection.h"
#include "statistics/StatisticsManager.h"
#include "ui/GameAssets.h"

namespace {

using engine::LargeNumber;
using game::StatisticsFigures;
using nlohmann::json;

// The whole game scene, past the tutorial, launched and quit in one data
// folder; the figures are read from the manager and from the state.
class StatisticsGame : public save_testing::GameSceneSave {
 protected:
  // The instance is looked up on each call, so after a second launch these helpers give the new
  // managers and not those of the game that was quit.
  game::StatisticsManager& Statistics() { return *game::StatisticsManager::instance; }
  game::BattleManager& Battle() { return *game::BattleManager::instance; }
  game::PlayerInfo& Balances() { return game::GameManager::instance->playerInfo; }
  // A failed assertion leaves only this helper; the test that called it goes on with its next
  // line.
  void TapChild(const std::string& object, const std::string& child) {
    engine::GameObject* parent = engine().FindIncludingInactive(object);
    ASSERT_NE(parent, nullptr) << object;
    ASSERT_NE(parent->FindChild(child), nullptr) << object << "/" << child;
    engine().Tap(*parent->FindChild(child));
    Frames(1, 0.02f);
  }
  // The first frame's start-up, then `seconds` of play in frames of 0.02 s.
  void Play(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

// Both sets hear every figure while no reseed parts them.
void ExpectSetsAgree(const json& statistics) {
  EXPECT_EQ(statistics["run"], statistics["allTime"]);
}

TEST_F(StatisticsGame, AKillPaysItsStagesSoulsAndAnIngotAndACollectedGoalCountTheirs) {
  Launch();
  Frames(1, 0.02f);
  // A copy, so that later figures can be measured against it while the manager's own set moves on.
  const StatisticsFigures start = Statistics().run;

  Battle().stageNumber = 7;
  // One event adds both a kill and the souls of the stage, here 7. The ritual's 50 souls then
  // bring the gain to 57 and leave the kills alone.
  game::GameEvents::soulCollected.Raise();
  EXPECT_EQ(Statistics().run.kills, start.kills + 1);
  EXPECT_EQ(Statistics().run.soulsEarned, start.soulsEarned + 7) << "the stage's souls";
  game::GameEvents::upgradeComplete.Raise(LargeNumber(50));
  EXPECT_EQ(Statistics().run.soulsEarned, start.soulsEarned + 57) << "a ritual run's souls";
  EXPECT_EQ(Statistics().run.kills, start.kills + 1);

  engine::GameObject& ingot = engine().Instantiate(*game::GameAssets::i().ingot);
  engine::GameObject* pickup = ingot.FindChild("ingotPickup");
  ASSERT_NE(pickup, nullptr);
  pickup->GetComponent<game::IngotCollection>()->stageNumber = 7;
  Frames(1, 0.02f);
  const LargeNumber ingotsBefore = Balances().ingots;
  engine().Tap(*pickup);
  Frames(1, 0.02f);
  // What the ingot pays is measured from the balance and not assumed, so the test holds whatever
  // the amount is.
  const LargeNumber paid = Balances().ingots - ingotsBefore;
  EXPECT_GT(paid, LargeNumber(0));
  EXPECT_EQ(Statistics().run.ingotsEarned, start.ingotsEarned + paid);

  // These souls go straight into the balance and past every event that reports earnings, so the
  // statistics must not count them.
  Balances().souls = Balances().souls + 1000;
  const LargeNumber soulsEarned = Statistics().run.soulsEarned;
  TapChild("ritualRow0", "unlockButton");
  engine().Tap(*engine().FindIncludingInactive("achievementsButton"));
  Frames(1, 0.02f);
  const LargeNumber seedsBefore = Balances().seeds;
  TapChild("achievementRow0", "collectButton");
  EXPECT_GT(Balances().seeds, seedsBefore);
  EXPECT_EQ(Statistics().run.seedsEarned, Balances().seeds - seedsBefore);
  EXPECT_EQ(Statistics().run.achievementsCollected, 1);
  // Play goes on during these frames and may earn some souls, so the figure is held between two
  // bounds; counting the 1000 given souls would break the upper one.
  EXPECT_GE(Statistics().run.soulsEarned, soulsEarned) << "souls given are not earned";
  EXPECT_LT(Statistics().run.soulsEarned, soulsEarned + 1000) << "souls given are not earned";
  ExpectSetsAgree(State()["statistics"]);
}

TEST_F(StatisticsGame, TimePlayedIsRealTimeWhateverTheGameSpeed) {
  Launch();
  Frames(1, 0.02f);
  const double start = Statistics().allTime.timePlayed;
  // Fifty frames of 0.02 s are one real second. Counted in game time, it would come out as two.
  game::GameManager::instance->gameSpeed = 2;
  Frames(50, 0.02f);
  EXPECT_NEAR(Statistics().allTime.timePlayed - start, 1.0, 1e-4);
  EXPECT_NEAR(State()["statistics"]["run"]["timePlayed"].get<double>(), Statistics().run.timePlayed,
              1e-9);
}

TEST_F(StatisticsGame, AReseedKeepsTheAllTimeFiguresAndStartsTheRunAtItsFirstStage) {
  Launch();
  Play(20);
  game::ReseedManager* reseed = engine().FindObjectOfType<game::ReseedManager>();
  ASSERT_NE(reseed, nullptr);
  Battle().stageNumber = 51;
  Battle().LoadStage();
  Frames(1, 0.02f);
  // A copy from before the reseed. The references taken after it follow the live sets instead.
  const StatisticsFigures before = Statistics().allTime;
  ASSERT_GT(before.kills, 0);
  ASSERT_EQ(before.highestStage, 51);

  reseed->PromptReseedWindow();
  reseed->InitializeReseed();
  const StatisticsFigures& all = Statistics().allTime;
  const StatisticsFigures& run = Statistics().run;
  EXPECT_EQ(all.reseeds, before.reseeds + 1);
  EXPECT_EQ(all.kills, before.kills);
  EXPECT_EQ(all.soulsEarned, before.soulsEarned);
  EXPECT_EQ(all.highestStage, 51);
  // No frame runs between the copy and this check, so the times can be compared exactly.
  EXPECT_EQ(all.timePlayed, before.timePlayed);
  EXPECT_EQ(all.ingotsEarned, before.ingotsEarned + reseed->finalIngots);

  // A fifth of 51 is 10.2, rounded up to 11. The run starts from that stage and not from zero.
  EXPECT_EQ(run.highestStage, 11) << "the stage the reseed steps back to, a fifth rounded up";
  EXPECT_EQ(run.kills, 0);
  EXPECT_EQ(run.soulsEarned, LargeNumber(0));
  EXPECT_EQ(run.timePlayed, 0);
  EXPECT_EQ(run.reseeds, 0) << "the reseed ended the run before";
  // The payment has to come after the run is cleared, or it would be lost from the new run; the
  // all-time set gets the same amount.
  EXPECT_EQ(run.ingotsEarned, reseed->finalIngots) << "paid as the new run begins";

  Frames(1, 0.02f);
  EXPECT_NEAR(Statistics().run.timePlayed, 0.02, 1e-6);
  EXPECT_NEAR(Statistics().allTime.timePlayed, before.timePlayed + 0.02, 1e-6);
}

TEST_F(StatisticsGame, BothSetsComeBackFromTheSaveAndTheAbsencesEarningsAddToThem) {
  Launch();
  Play(10);
  Battle().stageNumber = 51;
  Battle().LoadStage();
  Frames(1, 0.02f);
  game::ReseedManager* reseed = engine().FindObjectOfType<game::ReseedManager>();
  // The reseed makes the two sets differ. Without that, a load that mixed them up would pass
  // unnoticed.
  reseed->PromptReseedWindow();
  reseed->InitializeReseed();
  // After the reseed, which locks the rituals: one that earns while away.
  game::RitualDisplay& ritual = *game::RitualManager::instance->ritualDisplays.at(0);
  ritual.isUnlocked = true;
  ritual.currentRitualLevel = 10;
  Play(2);
  // Taken just before quitting, so it can serve as the measure for what the next launch reads
  // back.
  const json saved = State()["statistics"];
  session.Quit();
  EXPECT_GE(json::parse(save_testing::ReadFile(SaveFile()))["formatVersion"].get<int>(), 2)
      << "a save that holds the statistics";

  clock.Advance(7200);
  Launch();
  Frames(1, 0.02f);
  const json state = State();
  ASSERT_TRUE(state["offline"]["shown"]);
  const LargeNumber away =
      LargeNumber::Parse(state["offline"]["soulsCollected"].get<std::string>()).value();
  // The absence must have earned something, or the sums below would hold even if nothing were
  // added.
  ASSERT_GT(away, LargeNumber(0));
  for (const char* set : {"run", "allTime"}) {
    SCOPED_TRACE(set);
    const json& before = saved[set];
    const json& after = state["statistics"][set];
    // An absence earns souls only, so these figures must come back exactly as they were saved.
    for (const char* kept :
         {"kills", "reseeds", "ingotsEarned", "seedsEarned", "achievementsCollected"})
      EXPECT_EQ(after[kept], before[kept]) << kept;
    EXPECT_GE(after["highestStage"], before["highestStage"]) << "the run goes on at the next";
    // Only the single frame since the launch is added; the two hours away belong to timeAway and
    // not to the time played.
    EXPECT_NEAR(after["timePlayed"].get<double>(), before["timePlayed"].get<double>() + 0.02, 1e-6);
    EXPECT_NEAR(after["timeAway"].get<double>(), 7200, 0.05) << "the wall clock's absence";
    EXPECT_EQ(after["soulsEarnedAway"], away.ToString());
    // The saved text is parsed, added to and written out again, so both sides are compared in the
    // same form.
    EXPECT_EQ(
        after["soulsEarned"],
        (LargeNumber::Parse(before["soulsEarned"].get<std::string>()).value() + away).ToString());
  }
  EXPECT_EQ(state["statistics"]["allTime"]["reseeds"], 1);
  EXPECT_NE(saved["run"], saved["allTime"]) << "the reseed parted the sets before the save";
}

// A save of the earlier format, as the game before the statistics wrote it.
TEST_F(StatisticsGame, ASaveOfFormatOneStartsTheStatisticsFromWhatItHolds) {
  Launch();
  Play(20);
  // The stage goes up to 30 and then back to 24, so that the highest stage and the current one
  // differ in the save and each figure shows which of the two it was taken from.
  Battle().stageNumber = 30;
  Battle().LoadStage();
  Frames(1, 0.02f);
  Battle().stageNumber = 24;
  Battle().LoadStage();
  Frames(1, 0.02f);
  session.Quit();
  json old = json::parse(save_testing::ReadFile(SaveFile()));
  old["formatVersion"] = 1;
  // The later blocks are removed, and so is the checksum, which was made for the text before these
  // changes.
  for (const char* later : {"statisticsSaveData", "keptSaveData", "checksum"}) old.erase(later);
  const json progress = old["progressSaveData"];
  {
    // The inner block closes the stream, so the whole file is written before the launch reads it.
    std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
    out << old.dump();
  }

  Launch();
  Frames(1, 0.02f);
  const json state = State()["statistics"];
  // The earlier format has no count of souls earned, so the run starts from the souls held in the
  // save.
  const json souls = old["currencySaveData"]["mySouls"];
  const std::string held =
      LargeNumber::FromComponents(souls["mantissa"], souls["exponent"]).ToString();
  EXPECT_EQ(state["allTime"]["highestStage"], progress["myHighestStageReached"]);
  EXPECT_EQ(state["allTime"]["highestStage"], 30);
  // A saved stage of 24 gives 25 here, while the all-time set keeps 30.
  EXPECT_EQ(state["run"]["highestStage"], progress["myStageNumber"].get<int>() + 1)
      << "the saved stage, then the next one the loaded run goes on with";
  EXPECT_EQ(state["run"]["kills"], progress["myKills"]);
  EXPECT_EQ(state["allTime"]["kills"], progress["myKills"]);
  EXPECT_EQ(state["run"]["soulsEarned"], held);
  EXPECT_NEAR(state["allTime"]["timePlayed"].get<double>(), 0.02, 1e-6)
      << "the earlier save knows nothing of it";
  EXPECT_EQ(state["allTime"]["reseeds"], 0);
  EXPECT_FALSE(Logged("not applied")) << "the save loads whole";
}

}  // namespace
