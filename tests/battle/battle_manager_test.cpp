/*
 * Checks how the battle manager moves from stage to stage and what depends on the stage number:
 * enemy count and strength, level group, relic slots, reseeding, tree level and wave goals. Tests
 * set a stage by hand, then either call a method directly or let a frame run the manager's own
 * check. Souls are collected by raising the event, so a wave can be won without a fight. Where an
 * event is the result, a listener counts or records it.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/EnemySpawnManager.h"
#include "items/ArtifactManager.h"

namespace {

using battle_test::BattleFixture;
using engine::LargeNumber;
using game::BattleManager;
using game::GameEvents;

TEST(BattleManagerRules, EnemiesGrowWithTheLogarithmOfTheStage) {
  // Apart from stage 0, which has no enemies, the values follow 1 + 2 * log10(stage) with the
  // logarithm's term rounded up. For stage 11 that term is 2.08, rounded to 3, which gives 4
  // enemies. The other pairs sit on both sides of each step, such as 316 and 317, where a rounding
  // error would show first.
  const std::vector<std::pair<int, int>> table = {
      {0, 0},   {1, 1},    {2, 2},    {3, 2},    {4, 3},    {10, 3},
      {11, 4},  {31, 4},   {32, 5},   {100, 5},  {101, 6},  {316, 6},
      {317, 7}, {1000, 7}, {1001, 8}, {3162, 8}, {3163, 9}, {10000, 9}};
  for (const auto& [stage, enemies] : table)
    EXPECT_EQ(BattleManager::EnemiesForStage(stage), enemies) << "stage " << stage;
}

class BattleManagerTest : public BattleFixture {};

TEST_F(BattleManagerTest, ANewGamePlaysItsFirstStageBeforeMovingOn) {
  battle->tutorialOver = true;
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 1);
  EXPECT_EQ(battle->totalSoulsToCollect, 1);
  EXPECT_EQ(battle->highestStageReached, 1);
  EXPECT_EQ(battle->wavesCompleted, 0) << "nothing was won yet";
  // Stage 1 awaits a single soul, so one event completes it. The advance itself comes with the
  // check in the next frame, not inside the event.
  GameEvents::soulCollected.Raise();
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 2);
}

TEST_F(BattleManagerTest, StagesPlaceTheirEnemiesAndAdvanceOnceAllSoulsAreIn) {
  battle->tutorialOver = true;
  // A saved game at stage 10: a restart goes on with the next.
  battle->stageNumber = 10;
  battle->highestStageReached = 10;
  test.engine().Frame(0.1f);  // starts; the first check finds no soul awaited
  EXPECT_EQ(battle->stageNumber, 11);
  EXPECT_EQ(battle->totalSoulsToCollect, 4);
  PlaceAll();
  // One enemy for each soul awaited: stage 11 has 4.
  EXPECT_EQ(Enemies().size(), 4u);
  EXPECT_EQ(battle->highestStageReached, 11);

  // The souls arrive although the enemies still stand, which shows that the stage advances on
  // souls and not on deaths. The kill count follows the souls too, and each soul pays the stage
  // number: 4 * 11 = 44.
  for (int i = 0; i < 4; ++i) GameEvents::soulCollected.Raise();
  EXPECT_EQ(battle->kills, 4);
  EXPECT_EQ(game::GameManager::instance->playerInfo.souls, LargeNumber(44))
      << "4 souls of stage 11";
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 12);
  test.engine().Frame(0.1f);
  EXPECT_EQ(Enemies().size(), 1u) << "the last stage's enemies went, the first new one came";
}

TEST_F(BattleManagerTest, AWonWaveAtTheLastStageIsPlayedAgainRatherThanWrapping) {
  battle->tutorialOver = true;
  battle->stageNumber = game::BattleManager::kLastStage;
  test.engine().Frame(0.1f);  // starts; no soul is awaited, so the wave counts as won
  EXPECT_EQ(battle->stageNumber, game::BattleManager::kLastStage);
  // Wins the replayed wave as well, so the limit is tested both on the first check and after a
  // real collection. The last expectation makes sure the replay is a stage with enemies and not an
  // empty one.
  for (int i = 0; i < battle->totalSoulsToCollect; ++i) GameEvents::soulCollected.Raise();
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, game::BattleManager::kLastStage);
  EXPECT_GT(battle->totalSoulsToCollect, 0);
}

TEST_F(BattleManagerTest, StageScalingStepsEveryTenStages) {
  struct Case {
    int stage;
    int health;
    int damage;
  };
  // The step is the stage divided by 10 without its remainder. Health is multiplied by 1 + 2 *
  // step, damage and resistance by 1 + step. Stage 25 has step 2: health 100 * 5 = 500, damage 10
  // * 3 = 30, resistance 30 * 3 = 90, which is three times the damage.
  for (const Case& c : {Case{9, 100, 10}, Case{10, 300, 20}, Case{25, 500, 30}}) {
    // A new copy for each case, so that the modifiers of one stage cannot carry over into the
    // next.
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    auto* stats = enemy.GetComponent<game::EnemyStats>();
    battle->stageNumber = c.stage;
    battle->AddModifiers(*stats);
    EXPECT_EQ(stats->health.GetValue(), LargeNumber(c.health)) << "stage " << c.stage;
    EXPECT_EQ(stats->phyDmg.GetValue(), LargeNumber(c.damage)) << "stage " << c.stage;
    EXPECT_EQ(stats->magRes.GetValue(), LargeNumber(3 * c.damage)) << "stage " << c.stage;
  }
}

TEST_F(BattleManagerTest, DyingAtStageOneFallsBackToAnEmptyStageZero) {
  battle->tutorialOver = true;
  test.engine().Frame(0.1f);
  ASSERT_EQ(battle->stageNumber, 1);
  // Each blow is above the hero's 500 health, and both land before a frame can handle the first
  // death. The death is kept as a flag, not a count, so one stage is lost.
  heroStats->TakeDamage(1000, game::DamageType::PHYSICAL, game::NPCType::PLAYER);
  heroStats->TakeDamage(1000, game::DamageType::PHYSICAL, game::NPCType::PLAYER);
  EXPECT_TRUE(battle->playerDied);
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 0) << "two deaths before the check cost one stage";
  EXPECT_EQ(battle->totalSoulsToCollect, 0);
  EXPECT_EQ(heroStats->currentHealth, LargeNumber(500)) << "revived";
  EXPECT_EQ(hero->transform.position, (engine::Vector3{-2, 0, 0}));
  // Stage 0 awaits no souls, so the next check takes it as won and the hero is back at stage 1.
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 1);
}

TEST_F(BattleManagerTest, AReseedGoesBackToAFifthOfTheStage) {
  test.engine().Frame(0.1f);  // the battle starts listening
  // A fifth is rounded up: 51 / 5 = 10.2 gives 11, and 7 / 5 = 1.4 gives 2. The highest stage
  // stays at 200, since a reseed takes back the current stage but not the record.
  const std::vector<std::pair<int, int>> table = {{50, 10}, {51, 11}, {123, 25}, {7, 2}};
  for (const auto& [from, to] : table) {
    battle->stageNumber = from;
    battle->highestStageReached = 200;
    battle->kills = 99;
    battle->sectionNumber = 1;
    GameEvents::performReseedEvent.Raise();
    EXPECT_EQ(battle->stageNumber, to) << from;
    EXPECT_EQ(battle->kills, 0);
    EXPECT_EQ(battle->highestStageReached, 200);
  }
}

TEST_F(BattleManagerTest, SectionsOfAThousandStagesPickTheirLevelGroupClampedToTheLast) {
  battle->tutorialOver = true;
  // The section is the stage divided by 1000 without its remainder, held to the last group. Stage
  // 7777 would be section 7, but with two groups it becomes 1.
  for (const auto& [stage, section] :
       std::vector<std::pair<int, int>>{{999, 0}, {1500, 1}, {7777, 1}}) {
    battle->stageNumber = stage;
    battle->LoadStage();
    EXPECT_EQ(battle->sectionNumber, section) << stage;
  }
  test.engine().Frame(0.1f);
  for (engine::GameObject* enemy : Enemies()) EXPECT_EQ(enemy->name(), "brute");
}

TEST_F(BattleManagerTest, AStageLoadPastFiveThousandOpensTheFourthRelicSlot) {
  auto& relics = test.scene().CreateObject("ArtifactManager").AddComponent<game::ArtifactManager>();
  battle->tutorialOver = true;
  // The order of the cases matters. Stage 5000 still gives 3 slots, so the limit must be passed
  // and not just reached, and stage 1001 after 5001 shows that a lower load does not take an
  // opened slot away.
  for (const auto& [stage, slots] :
       std::vector<std::pair<int, int>>{{5000, 3}, {5001, 4}, {1001, 4}, {12000, 5}}) {
    battle->stageNumber = stage;
    battle->LoadStage();
    EXPECT_EQ(relics.maxArtifacts, slots) << stage;
  }
}

TEST_F(BattleManagerTest, TheTutorialFlagsHoldTheBattleAtFiftyAndAHundred) {
  int canReseed = 0;
  auto listening = GameEvents::canReseedEvent.Subscribe([&] { ++canReseed; });
  test.engine().Frame(0.1f);
  battle->stageNumber = 5;
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 5) << "no flag: the battle stands still";

  // With this flag the battle may advance up to stage 50 and then waits there, although the
  // tutorial is not over.
  battle->reseedBattle = true;
  battle->stageNumber = 49;
  battle->highestStageReached = 49;
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 50);
  // Loading stage 50 announces the reseed too, so the count starts again here to hold just the
  // three waiting frames.
  canReseed = 0;
  test.Frames(3, 0.1f);
  EXPECT_EQ(battle->stageNumber, 50);
  EXPECT_EQ(canReseed, 3) << "announced every frame while it waits";

  battle->reseedBattle = false;
  battle->treeProgressBattle = true;
  battle->stageNumber = 99;
  // Stage 50 left souls awaited. Clearing them lets the next check take the wave as won and step
  // from 99 to 100, where the second flag holds the battle.
  battle->soulsLeftToCollect = 0;
  test.engine().Frame(0.1f);
  EXPECT_EQ(battle->stageNumber, 100);
  test.Frames(3, 0.1f);
  EXPECT_EQ(battle->stageNumber, 100);
}

TEST_F(BattleManagerTest, TheMinuteRingKeepsWavesPerRealMinute) {
  battle->tutorialOver = true;
  game::GameManager::instance->gameSpeed = 2;  // real time is game time halved
  test.engine().Frame(0.1f);
  // Set by hand to a number that the few frames here would not reach. When the minute is over, it
  // moves into slot 0, the index steps to 1 and the count starts afresh.
  battle->wavesCompleted = 7;
  for (int i = 0; i < 61; ++i) test.engine().Frame(1.0f);
  EXPECT_EQ(battle->wavesCompletedOverTime[0], 7) << "waves seen in the first minute";
  EXPECT_EQ(battle->waveArrayIndex, 1);
  EXPECT_LT(battle->wavesCompleted, 3) << "counting restarted";
}

TEST_F(BattleManagerTest, FromStageFiftyEveryLoadAnnouncesTheReseed) {
  battle->tutorialOver = true;
  int canReseed = 0;
  auto listening = GameEvents::canReseedEvent.Subscribe([&] { ++canReseed; });
  // The limit includes stage 50 itself: 49 stays silent, while 50 and 51 announce once each.
  for (int stage : {49, 50, 51}) {
    battle->stageNumber = stage;
    battle->LoadStage();
  }
  EXPECT_EQ(canReseed, 2);
  std::vector<int> pictures;
  auto tree = GameEvents::changeTreeImageEvent.Subscribe([&](int s) { pictures.push_back(s); });
  battle->stageNumber = 20;
  battle->LoadStage();
  EXPECT_EQ(pictures, (std::vector<int>{51})) << "the highest stage, which a lower load keeps";
}

TEST_F(BattleManagerTest, ThePeriodicSpawnerPlacesAnUnscaledCopyEveryThreeSeconds) {
  engine::GameObject& point = test.scene().CreateObject("groundSpawnPoint");
  point.transform.position = {5, 1, 0};
  auto& spawner = test.scene().CreateObject("spawner").AddComponent<game::EnemySpawnManager>();
  spawner.enemy = enemyTemplates[0].get();
  spawner.groundSpawnPoint = &point;
  // At stage 40 the battle manager's scaling would give 100 * 9 = 900 health, so the 100 expected
  // below can only come from an unscaled copy.
  battle->stageNumber = 40;
  auto copies = [&] {
    int n = 0;
    for (engine::GameObject* root : test.engine().Roots())
      if (root->name() == "grunt") ++n;
    return n;
  };
  test.engine().Frame(0.5f);
  EXPECT_EQ(copies(), 1);
  // The first copy comes at once. Five half seconds later 2.5 s have passed and there is still
  // one; the sixth completes the 3 s.
  test.Frames(5, 0.5f);
  EXPECT_EQ(copies(), 1);
  test.engine().Frame(0.5f);
  EXPECT_EQ(copies(), 2);
  engine::GameObject* first = test.engine().Find("grunt");
  EXPECT_EQ(first->transform.position, (engine::Vector3{5, 1, 0}));
  test.engine().Frame(0.01f);
  EXPECT_EQ(first->GetComponent<game::EnemyStats>()->currentHealth, LargeNumber(100))
      << "not scaled by the stage";
}

TEST_F(BattleManagerTest, TreeProgressionAndTheWaveGoal) {
  // The tree level rises at 100, at 1000 and then at 2000, each limit included.
  const std::vector<std::pair<int, int>> table = {{0, 0},   {99, 0},   {100, 1},
                                                  {999, 1}, {1000, 2}, {2000, 3}};
  for (const auto& [highest, level] : table) {
    battle->highestStageReached = highest;
    EXPECT_EQ(battle->GetTreeProgression(), level) << highest;
  }
  std::vector<std::string> goals;
  auto listening = GameEvents::achievementCompleteEvent.Subscribe(
      [&](const std::string& id) { goals.push_back(id); });
  // The goal is met from stage 100 on, and the check keeps no memory of having announced it: 100
  // and 150 both raise the event, 99 does not.
  battle->CheckReachWaveAchievement(99);
  battle->CheckReachWaveAchievement(100);
  battle->CheckReachWaveAchievement(150);
  EXPECT_EQ(goals, (std::vector<std::string>{"reachWave100", "reachWave100"}));
}

}  // namespace
