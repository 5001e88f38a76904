/*
 * Runs achievements through the application's own modules and scene, so that goals are completed
 * by game actions: a ritual is unlocked by a tap and a relic is upgraded by its button handler.
 * Results are read from the modules' JSON state rather than from the achievement classes. The
 * modules are launched on the engine before the scene loads.
 */
#include <gtest/gtest.h>

#include <set>

#include "achievements/AchievementManager.h"
#include "app/GameModules.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactDisplay.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactUpgradeButtonHandler.h"
#include "items/InventoryDatabase.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The game scene as the application builds it, with the authored goals.
class GameSceneAchievements : public ::testing::Test {
 protected:
  GameSceneAchievements() {
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.Frames(1, 0.02f);
  }
  ~GameSceneAchievements() override { test.Reset(); }

  std::set<std::string> Completed() {
    std::set<std::string> ids;
    const json state = modules.State(test.engine());
    for (const json& goal : state["achievements"])
      if (goal["completed"] == true) ids.insert(goal["ID"].get<std::string>());
    return ids;
  }

  // Declared before `test`, so the modules outlive the engine they were launched on.
  app::GameModules modules;
  testing_support::TestEngine test;
};

TEST_F(GameSceneAchievements,
       AnUnlockedRitualCompletesItsGoalAndTheMarkerShowsUntilTheWindowOpens) {
  game::GameManager::instance->playerInfo.souls = 1000;
  test.engine().Tap(*test.engine().FindIncludingInactive("ritualRow1")->FindChild("unlockButton"));
  test.Frames(1, 0.02f);
  // Comparing the exact set also shows that no second goal was completed along the way.
  EXPECT_EQ(Completed(), (std::set<std::string>{"ritualUnlocked1"}));
  EXPECT_EQ(modules.State(test.engine())["achievementMarker"], true);

  test.engine().Tap(*test.engine().FindIncludingInactive("achievementsButton"));
  test.Frames(2, 0.02f);
  const json state = modules.State(test.engine());
  EXPECT_EQ(state["achievementMarker"], false);
  ASSERT_FALSE(state["achievementRows"].empty());
  EXPECT_EQ(state["achievementRows"][0], 1) << "the completed goal leads the ritual list";
}

TEST_F(GameSceneAchievements, ARelicUpgradedFrom29To30RaisesItsFirstThreeMilestonesOnce) {
  const game::Item* definition =
      game::GameManager::instance->inventoryDatabase->FindItem("SoulLantern");
  ASSERT_NE(definition, nullptr);
  // A clone is equipped, so the level set here does not alter the definition in the database.
  auto relic = std::static_pointer_cast<game::Artifact>(definition->Clone());
  // One upgrade from 29 reaches 30, and no milestone has been completed in this scene yet, so 10,
  // 20 and 30 are caught up together.
  relic->level = 29;
  game::ArtifactManager::Instance()->Equip(relic, nullptr);
  game::GameManager::instance->playerInfo.seeds = 1'000'000;
  engine::GameObject* row = test.engine().FindIncludingInactive("artifactRow0");
  ASSERT_NE(row, nullptr);
  auto* handler =
      row->FindChild("upgradeButton")->GetComponent<game::ArtifactUpgradeButtonHandler>();
  auto* display = row->GetComponent<game::ArtifactDisplay>();
  handler->AttemptUpgradeProgress(*display);
  ASSERT_EQ(relic->level, 30);
  EXPECT_EQ(Completed(), (std::set<std::string>{"relicLevel10", "relicLevel20", "relicLevel30"}));
  handler->AttemptUpgradeProgress(*display);
  EXPECT_EQ(Completed().size(), 3u) << "the milestones already reached complete nothing more";
}

}  // namespace
