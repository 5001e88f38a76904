/*
 * Checks the rituals panel of the real game scene, first as a player without a save finds it and
 * then across a quit and a second launch. One fixture marks the tutorial finished, launches the
 * modules, loads the scene and runs a frame before the test body looks at objects, the manager and
 * the reported state. The other wears relics, taps its way through purchases, keeps the rows as
 * JSON, quits and launches again to compare them, so Quit has to come between the two launches.
 */
#include <gtest/gtest.h>

#include "app/GameModules.h"
#include "app/GameSession.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/InventoryDatabase.h"
#include "platform/FakeClock.h"
#include "platform/Text.h"
#include "platform/headless/RecordingAudio.h"
#include "rituals/RitualManager.h"
#include "support/FinishedTutorial.h"
#include "support/GameSceneRun.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The game scene as the application builds it, with the authored rituals.
class GameSceneRituals : public ::testing::Test {
 protected:
  GameSceneRituals() {
    // The keys go in before Launch and LoadScene, so that neither step can read the preferences of
    // a player still in the tutorial.
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.engine().Frame(0.02f);
  }
  // Reset runs while modules is still alive: a destructor's body comes before the destruction of
  // the members, which then go in reverse order, test before modules.
  ~GameSceneRituals() override { test.Reset(); }

  app::GameModules modules;
  testing_support::TestEngine test;
};

TEST_F(GameSceneRituals, TheRitualsPanelHoldsARowPerRitualStartedWithoutASave) {
  engine::GameObject* rows = test.engine().FindIncludingInactive("ritualRows");
  ASSERT_NE(rows, nullptr);
  const game::RitualManager* manager = game::RitualManager::instance;
  ASSERT_NE(manager, nullptr);
  // A minimum, so that authoring more rituals breaks nothing. The equal sizes asserted next are
  // what lets the loop use one index for both lists.
  ASSERT_GE(rows->children().size(), 12u);
  ASSERT_EQ(manager->ritualDisplays.size(), rows->children().size());
  for (std::size_t i = 0; i < rows->children().size(); ++i) {
    const engine::GameObject& row = *rows->children()[i];
    EXPECT_EQ(row.name(), "ritualRow" + std::to_string(i));
    EXPECT_EQ(&manager->ritualDisplays[i]->gameObject(), &row) << "rows in panel order";
    for (const char* child : {"unlockButton", "upgradeButton", "beginButton"})
      EXPECT_NE(row.FindChild(child), nullptr) << row.name() << "/" << child;
  }
  for (const char* amount : {"ritualAmountx1", "ritualAmountx10", "ritualAmountx100"}) {
    const engine::GameObject* button = test.engine().FindIncludingInactive(amount);
    ASSERT_NE(button, nullptr) << amount;
    EXPECT_EQ(button->parent()->name(), "ritualsButtonsPanel");
  }

  const json state = modules.State(test.engine());
  ASSERT_EQ(state["rituals"].size(), rows->children().size());
  EXPECT_EQ(state["ritualAmount"], "1");
  const json& first = state["rituals"][0];
  EXPECT_EQ(first["ritualName"], manager->ritualDisplays[0]->ritual->ritualName);
  EXPECT_EQ(first["isUnlocked"], false);
  EXPECT_EQ(first["isUpgrading"], false);
  EXPECT_EQ(first["ritualCostText"], first["currentRitualCost"])
      << "the start-up priced and wrote the row";
  EXPECT_EQ(rows->FindPath("ritualRow0/ritualName")->GetComponent<engine::Text>()->text,
            first["ritualName"]);
}

// The game scene launched and quit in one data folder, as processes are.
class RitualsAcrossALaunch : public testing_support::GameSceneRun {
 protected:
  void Launch() {
    LaunchPastTutorial();
    Frame();
  }
  void Frame() { Frames(1, 0.02f); }
  // `name` is an object's name, or a path from an object of that name.
  void Tap(const std::string& name) {
    // For "ritualRow0/unlockButton" the slash is at 10: the object is found by "ritualRow0" and
    // the rest is a path below it. Without a slash, find gives npos and substr takes the whole
    // name.
    const std::size_t slash = name.find('/');
    engine::GameObject* object = session.engine().FindIncludingInactive(name.substr(0, slash));
    if (object != nullptr && slash != std::string::npos)
      object = object->FindPath(name.substr(slash + 1));
    ASSERT_NE(object, nullptr) << name;
    session.engine().Tap(*object);
    Frame();
  }
  // The level is set on a clone, so the database's definition keeps its own. The cast is
  // unchecked: uid must name a relic. A failed ASSERT leaves this helper, not the test that called
  // it.
  void Wear(const std::string& uid, int level) {
    const game::Item* definition = game::GameManager::instance->inventoryDatabase->FindItem(uid);
    ASSERT_NE(definition, nullptr) << uid;
    auto relic = std::static_pointer_cast<game::Artifact>(definition->Clone());
    relic->level = level;
    game::ArtifactManager::Instance()->Equip(relic, nullptr);
  }
  // Every row as the runner reports it, less the run under way: runs are
  // not saved.
  json Rows() {
    json rows = session.modules().State(session.engine())["rituals"];
    for (json& row : rows)
      for (const char* key : {"isUpgrading", "currentDuration", "timeToUpgrade"}) row.erase(key);
    return rows;
  }
};

TEST_F(RitualsAcrossALaunch, WithRelicsWornEveryRowReadsTheSameAfterTheNextLaunch) {
  Launch();
  // As many relics as the first slots take: a save with more is mended.
  Wear("ChantingStone", 4);  // level prices / 1.5
  Wear("SoulLantern", 0);    // income x 1.1
  Wear("SundialSeed", 2);
  game::GameManager::instance->playerInfo.souls = 1e7;
  Tap("ritualRow0/unlockButton");
  for (int i = 0; i < 3; ++i) Tap("ritualRow0/upgradeButton");
  Tap("ritualRow1/unlockButton");
  // Going to x10 and back reprices the rows twice with the relics worn, and leaves the amount at
  // one for the comparison.
  Tap("ritualAmountx10");
  Tap("ritualAmountx1");
  const json before = Rows();
  ASSERT_EQ(before[2]["ritualCostText"], "933") << "1400 / 1.5, floored";
  ASSERT_EQ(before[1]["incomeIncreaseText"], "+26") << "24 x 1.1";
  ASSERT_EQ(before[0]["currentRitualLevel"], "3");
  session.Quit();

  Launch();
  const json after = Rows();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i])
        << "row " << i << "\nbefore: " << before[i].dump(1) << "\nafter: " << after[i].dump(1);
}

}  // namespace
