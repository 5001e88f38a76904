/*
 * Launches the game's modules on a test engine, loads scene 2 and follows items through it from
 * end to end. One test buys a relic level by tapping the screen and reads the result back from the
 * state JSON; the other wears weapons in turn and counts the abilities hanging under the player.
 * Both reach the managers through their global instances, so the fixture has to launch and load
 * before a test body runs.
 */
#include <gtest/gtest.h>

#include "app/GameModules.h"
#include "battle/Ability.h"
#include "battle/HeroGear.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The game scene as the application builds it, with the authored items.
class GameSceneItems : public ::testing::Test {
 protected:
  // The preferences are written before Launch, so the modules already find them when they start.
  // One frame then runs, so that the scene has been updated once before a test looks at it.
  GameSceneItems() {
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.engine().Frame(0.02f);
  }
  ~GameSceneItems() override { test.Reset(); }

  // Declared before the engine and so destroyed after it, since members go in reverse order: the
  // modules outlive the engine they were launched on.
  app::GameModules modules;
  testing_support::TestEngine test;
};

TEST_F(GameSceneItems, TheRelicRowsSellLevelsAndTheStateReportsThem) {
  engine::GameObject* panel = test.engine().FindIncludingInactive("artifactPanel");
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < game::ArtifactManager::kRows; ++i) {
    engine::GameObject* row = panel->FindChild("artifactRow" + std::to_string(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->activeSelf(), i < 3) << "row " << i;
    ASSERT_NE(row->FindPath("upgradeButton/upgradeCost"), nullptr);
  }
  EXPECT_EQ(panel->FindPath("artifactRow0/artifactName")->GetComponent<engine::Text>()->text,
            "Empty Relic Slot");
  game::GameManager* manager = game::GameManager::instance;
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->inventoryDatabase, nullptr) << "the items hand the database to the manager";

  const game::Item* definition = manager->inventoryDatabase->FindItem("HeartOfTheGrove");
  ASSERT_NE(definition, nullptr);
  auto relic = std::dynamic_pointer_cast<game::Artifact>(definition->Clone());
  auto spare = std::dynamic_pointer_cast<game::Artifact>(
      manager->inventoryDatabase->FindItem("SoulLantern")->Clone());
  game::ArtifactManager::Instance()->Equip(relic, nullptr);
  game::Inventory::Instance()->Add(spare);
  manager->playerInfo.seeds = 200;
  test.engine().Tap(*test.engine().Find("relicsTab"));
  test.engine().Frame(0.02f);
  test.engine().Tap(*panel->FindPath("artifactRow0/upgradeButton"));
  test.engine().Frame(0.02f);
  EXPECT_EQ(relic->level, 1);
  // The first level cost 150 of the 200 seeds.
  EXPECT_EQ(manager->playerInfo.seeds, engine::LargeNumber(50));

  const json state = modules.State(test.engine());
  EXPECT_EQ(state["inventory"], json::parse(R"([{"uid":"SoulLantern","level":0}])"));
  const json& relics = state["relics"];
  EXPECT_EQ(relics["currentArtifacts"][0],
            json::parse(R"({"uid":"HeartOfTheGrove","level":1,"upgradeCost":"480"})"));
  EXPECT_TRUE(relics["currentArtifacts"][1].is_null());
  // One relic is worn and one is held, yet neither Equip nor Add raises this count.
  EXPECT_EQ(relics["artifactsOwned"], 0);
  EXPECT_FLOAT_EQ(relics["soulIncrease"].get<float>(), 0.5f) << "0.25 at level 1";
  EXPECT_FLOAT_EQ(relics["tierUpgradeCostDecrease"].get<float>(), 0.0f);
}

TEST_F(GameSceneItems, AWornWeaponsAbilityIsAttachedOnceAndGoesWithIt) {
  game::EquipmentManager* manager = game::EquipmentManager::Instance();
  ASSERT_NE(manager, nullptr);
  engine::GameObject* player = test.engine().Find("player");
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(manager->wearer, player->GetComponent<game::HeroGear>()) << "the hero wears the gear";
  // Looks at the player's direct children anew on each call, so no pointer to a removed ability is
  // kept.
  const auto attached = [player] {
    std::vector<const game::Ability*> abilities;
    for (const auto& child : player->children())
      if (const auto* ability = child->GetComponent<game::Ability>()) abilities.push_back(ability);
    return abilities;
  };
  // The cast is unchecked and the lookup result is used at once, so uid has to name equipment that
  // is in the database.
  const auto wear = [&](const char* uid) {
    manager->Equip(std::static_pointer_cast<game::Equipment>(
        game::GameManager::instance->inventoryDatabase->FindItem(uid)->Clone()));
  };
  EXPECT_TRUE(attached().empty()) << "the starting weapon has no ability";

  wear("EmberWand");
  ASSERT_EQ(attached().size(), 1u);
  EXPECT_EQ(attached()[0]->projectilePoint, test.engine().Find("Attack Position"));
  // A new clone with the same UID: the count stays at 1 only if the first wand's ability goes as
  // the second's comes.
  wear("EmberWand");
  EXPECT_EQ(attached().size(), 1u) << "the replaced wand's fireball went with it";
  game::GameEvents::performReseedEvent.Raise();
  EXPECT_EQ(attached().size(), 1u) << "put on again once at the reseed";
  wear("ThornedgeBlade");
  EXPECT_TRUE(attached().empty());
}

}  // namespace
