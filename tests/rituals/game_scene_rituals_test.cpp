/*
 * Launches the application's modules in the test engine, loads scene 2 and checks the rituals
 * panel that results. The fixture runs one frame after the load, and the test then compares three
 * views of the same rituals: the row objects under ritualRows, the displays held by the
 * RitualManager instance, and the JSON state the modules report. They must agree in number and
 * order.
 */
#include <gtest/gtest.h>

#include "app/GameModules.h"
#include "platform/Text.h"
#include "rituals/RitualManager.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The game scene as the application builds it, with the authored rituals.
class GameSceneRituals : public ::testing::Test {
 protected:
  GameSceneRituals() {
    // The keys go into the preferences before Launch, so the modules start with the tutorial
    // already marked as finished.
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.engine().Frame(0.02f);
  }
  // Reset runs in the destructor's body, while both members still exist.
  ~GameSceneRituals() override { test.Reset(); }

  app::GameModules modules;
  testing_support::TestEngine test;
};

TEST_F(GameSceneRituals, TheRitualsPanelHoldsARowPerRitualStartedWithoutASave) {
  engine::GameObject* rows = test.engine().FindIncludingInactive("ritualRows");
  ASSERT_NE(rows, nullptr);
  const game::RitualManager* manager = game::RitualManager::instance;
  ASSERT_NE(manager, nullptr);
  ASSERT_GE(rows->children().size(), 12u);
  // Equal sizes make the index i valid for both lists in the loop below.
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

}  // namespace
