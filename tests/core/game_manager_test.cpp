/*
 * Runs a GameManager in a test engine and checks the souls it pays per second, the timed speed
 * boost, the income and reseed events, and which manager survives a scene change. Time moves only
 * through Frame, so each test decides how many seconds the manager sees. The manager is reached
 * through its static instance, which must keep pointing at the first one created, even when a
 * later scene brings its own.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/InventoryDatabase.h"
#include "support/TestEngine.h"

namespace {

using engine::LargeNumber;
using game::GameManager;

// Builds the manager and the object it shows during a boost. The indicator starts inactive, so a
// test that finds it knows that the manager switched it on.
void BuildManagerScene(engine::Scene& scene) {
  auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
  engine::GameObject& indicator = scene.CreateObject("TwoTimeSpeed");
  indicator.SetActive(false);
  manager.TwoTimeSpeed = &indicator;
}

class GameManagerTest : public ::testing::Test {
 protected:
  // The frame of zero seconds lets the manager start without moving its clocks, so the first frame
  // of a test is the first that counts.
  GameManagerTest() {
    test.engine().RegisterScene(2, {"game", {BuildManagerScene}});
    test.engine().LoadScene(2);
    test.engine().Frame(0);  // starts run
  }
  ~GameManagerTest() override = default;

  GameManager& manager() { return *GameManager::instance; }
  LargeNumber souls() { return manager().playerInfo.souls; }
  // Find passes over inactive objects, so a null result means hidden here, not destroyed.
  bool indicatorShown() { return test.engine().Find("TwoTimeSpeed") != nullptr; }

  testing_support::TestEngine test;
};

TEST_F(GameManagerTest, AFreshStartHasEmptyBalancesAndSpeedOne) {
  EXPECT_EQ(souls(), LargeNumber(0));
  EXPECT_EQ(manager().playerInfo.seeds, LargeNumber(0));
  EXPECT_EQ(manager().playerInfo.ingots, LargeNumber(0));
  EXPECT_EQ(manager().gameSpeed, 1.0f);
  EXPECT_EQ(test.engine().time().timeScale(), 1.0f);
}

TEST_F(GameManagerTest, WithoutTheSoulsCounterTheSecondPassesUnpaid) {
  // The full second is taken off the clock although nothing is paid for it: 1.2 - 1 leaves 0.2.
  test.engine().Frame(1.2f);
  EXPECT_EQ(souls(), LargeNumber(0));
  EXPECT_NEAR(manager().seconds, 0.2f, 1e-5);
}

TEST_F(GameManagerTest, ALongFramePaysItsBacklogOneStepAFrame) {
  test.engine().preferences().SetString("soulCounter", "true");
  // One second is taken off per frame at 5 souls each: 2.5 pays and leaves 1.5; 1.8 pays and
  // leaves 0.8; 1.1 pays and leaves 0.1; 0.4 is too little, so the souls stay at 15.
  const std::vector<std::pair<float, int>> frames = {{2.5f, 5}, {0.3f, 10}, {0.3f, 15}, {0.3f, 15}};
  for (const auto& [seconds, expected] : frames) {
    test.engine().Frame(seconds);
    EXPECT_EQ(souls(), LargeNumber(expected)) << "after a frame of " << seconds << " s";
  }
}

TEST_F(GameManagerTest, ABoostDoublesGameTimeButNotTheIncomeAndEndsInRealTime) {
  test.engine().preferences().SetString("soulCounter", "true");
  manager().gameSpeedActive = true;
  manager().gameSpeed = 2;
  manager().gameSpeedDuration = 900;
  const double gameTimeBefore = test.engine().time().time();

  double realSeconds = 0;
  // The limit of 1000 seconds ends the loop if the boost never does; the check for 900 below then
  // fails.
  while (manager().gameSpeedActive && realSeconds < 1000) {
    // Before the first frame the manager has not yet seen the boost, so a hidden indicator is
    // accepted at that point only.
    EXPECT_TRUE(indicatorShown() || realSeconds == 0);
    test.engine().Frame(0.5f);
    realSeconds += 0.5;
  }
  // The factor reaches the time scale one frame late, as the manager sets it
  // for the frames that follow; so the end may come one frame late too.
  EXPECT_NEAR(realSeconds, 900, 0.5);
  // Game time runs twice as fast, about 1800 seconds, while the souls follow real time, about 900
  // x 5 = 4500. The tolerances allow for one late frame and one payout.
  EXPECT_NEAR(test.engine().time().time() - gameTimeBefore, 2 * realSeconds, 1.0);
  EXPECT_NEAR(souls().ToDouble(), 5 * realSeconds, 5);
  EXPECT_EQ(manager().gameSpeed, 1.0f);
  EXPECT_EQ(manager().gameSpeedDuration, 0.0f);
  EXPECT_TRUE(indicatorShown()) << "the last frame of a boost still shows it";

  test.engine().Frame(0.5f);
  EXPECT_FALSE(indicatorShown());
  EXPECT_EQ(test.engine().time().timeScale(), 1.0f);
}

TEST_F(GameManagerTest, ASpeedOfZeroStopsTheClocksWithoutDividingByZero) {
  manager().gameSpeed = 0;
  manager().gameSpeedDuration = 10;
  // The first frame still runs at the old time scale and the second at the new one of 0; neither
  // may move the clocks.
  test.engine().Frame(0.5f);
  test.engine().Frame(0.5f);
  EXPECT_EQ(manager().seconds, 0.0f);
  EXPECT_EQ(manager().gameSpeedDuration, 10.0f);
}

TEST_F(GameManagerTest, RitualIncomeAddsAndAReseedEmptiesOnlyTheSouls) {
  // Seeds and ingots get different amounts, so clearing either of them or mixing them up would
  // show.
  manager().playerInfo.seeds = 7;
  manager().playerInfo.ingots = 9;
  game::GameEvents::upgradeComplete.Raise(LargeNumber(1.5e30));
  EXPECT_EQ(souls(), LargeNumber(1.5e30));
  game::GameEvents::performReseedEvent.Raise();
  EXPECT_EQ(souls(), LargeNumber(0));
  EXPECT_EQ(manager().playerInfo.seeds, LargeNumber(7));
  EXPECT_EQ(manager().playerInfo.ingots, LargeNumber(9));
}

TEST_F(GameManagerTest, ASecondManagerLeavesTheFirstAloneAndPaysNothingTwice) {
  GameManager* first = &manager();
  first->playerInfo.souls = 100;
  test.engine().LoadScene(2);  // the scene again, with its own manager
  EXPECT_EQ(GameManager::instance, first);
  EXPECT_EQ(souls(), LargeNumber(100));

  // Raised before the frame that removes the newcomer, while both managers exist: 110 and not 120
  // shows that only the first one is paid.
  game::GameEvents::upgradeComplete.Raise(LargeNumber(10));
  EXPECT_EQ(souls(), LargeNumber(110));
  test.engine().Frame(0.1f);  // the newcomer is removed at the end of a frame
  int managers = 0;
  for (const engine::GameObject* root : test.engine().Roots())
    if (root->GetComponent<GameManager>() != nullptr) ++managers;
  EXPECT_EQ(managers, 1);
  game::GameEvents::upgradeComplete.Raise(LargeNumber(10));
  EXPECT_EQ(souls(), LargeNumber(120));

  // The kept manager drives the new scene's boost indicator.
  first->gameSpeedActive = true;
  first->gameSpeedDuration = 5;
  test.engine().Frame(0.1f);
  // The first scene's indicator went with its scene, so the one found here belongs to the scene
  // loaded second.
  EXPECT_TRUE(indicatorShown());
}

TEST(GameManagerSceneChange, TheKeptManagerRunsWithWhatTheNewerSceneWiredIn) {
  testing_support::TestEngine test;
  game::InventoryDatabase database;
  game::InventoryDatabase* const items = &database;
  // The title brings a bare manager, which lives on; the game scene wires
  // its own copy with the item database, the ad settings and the indicator.
  test.engine().RegisterScene(0, {"title", {[](engine::Scene& scene) {
                                    scene.CreateObject("GameManager").AddComponent<GameManager>();
                                  }}});
  test.engine().RegisterScene(2, {"game", {[items](engine::Scene& scene) {
                                    BuildManagerScene(scene);
                                    // BuildManagerScene creates the manager's object before the
                                    // indicator, so it is the first root; changing that order
                                    // would break this lookup.
                                    auto* wired =
                                        scene.roots().front()->GetComponent<GameManager>();
                                    wired->inventoryDatabase = items;
                                    wired->gameId = "grove";
                                    wired->testMode = true;
                                  }}});
  test.engine().LoadScene(0);
  GameManager* kept = GameManager::instance;
  ASSERT_NE(kept, nullptr);
  // Shows that the title's manager has no database of its own, so the one found later must come
  // from the game scene.
  EXPECT_EQ(kept->inventoryDatabase, nullptr);

  // The load takes effect in later frames, so the test runs frames until the game scene is the
  // active one.
  test.engine().LoadSceneAsync(2);
  while (test.engine().activeScene()->number() != 2) test.engine().Frame(0.1f);
  EXPECT_EQ(GameManager::instance, kept);
  EXPECT_EQ(kept->inventoryDatabase, items);
  EXPECT_EQ(kept->gameId, "grove");
  EXPECT_TRUE(kept->testMode);
  ASSERT_NE(kept->TwoTimeSpeed, nullptr);
  EXPECT_EQ(kept->TwoTimeSpeed->scene(), test.engine().activeScene());
}

}  // namespace
