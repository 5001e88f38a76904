/*
 * Covers what the tutorial manager reveals for a given set of finished steps and which mode it
 * puts the battle in. Most tests launch the whole game through the fixture with a list of finished
 * steps, then look at the manager, the battle and the shop. One builds a manager by hand to try
 * its setAllTutorialKeys switch. Skipping from the settings and finishing step 8 must both leave
 * the battle with tutorialOver set.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "TutorialFixture.h"
#include "items/ArtifactManager.h"
#include "items/InventoryDatabase.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialStep2.h"
#include "tutorial/TutorialStep5.h"
#include "tutorial/TutorialStep7.h"
#include "tutorial/TutorialStep8.h"

namespace {

using tutorial_test::TutorialFixture;
using Strings = std::vector<std::string>;
using game::GameEvents;

class TutorialManagerTest : public TutorialFixture {
 protected:
  // Counts only the rows the manager holds. The first ritual's row is not among them, so a result
  // of 4 means five rituals on the screen.
  int RitualsShown() {
    return static_cast<int>(
        std::count_if(Manager().rituals.begin(), Manager().rituals.end(),
                      [](const engine::GameObject* row) { return Shown(row); }));
  }
  // Keeps the shop's order and any repeats, so a comparison also notices a relic listed twice or
  // in another place.
  Strings Shop() {
    Strings uids;
    for (const game::Artifact* relic : game::ShopManager::Instance()->purchasableArtifacts)
      uids.push_back(relic->UID);
    return uids;
  }
};

TEST_F(TutorialManagerTest, AFreshInstallShowsTheGravestoneStepAndLittleElse) {
  Launch();
  EXPECT_EQ(Manager().CurrentStep(), 2);
  EXPECT_TRUE(Shown(Manager().tutorialStep2));
  for (int step = 3; step <= 8; ++step) EXPECT_FALSE(Shown(Manager().StepObject(step))) << step;
  EXPECT_EQ(Manager().ShownParts(), Strings{});
  EXPECT_EQ(RitualsShown(), 0) << "only the first ritual, which is not the manager's to hide";
  EXPECT_TRUE(Shown(&Object("ritualRow0")));
  // One check for three flags: it fails as soon as one of them is set.
  EXPECT_FALSE(Battle().reseedBattle || Battle().treeProgressBattle || Battle().tutorialOver);
  EXPECT_EQ(Shop(), (Strings{"SoulLantern", "MinersMole", "ChantingStone"}));
  Run(3);
  EXPECT_EQ(Battle().stageNumber, 1) << "the battle stands still";
  EXPECT_EQ(Battle().totalSoulsToCollect, 0);
}

TEST_F(TutorialManagerTest, AReturningPlayerSeesWhatTheFinishedStepsRevealed) {
  Launch({2, 3, 4});
  EXPECT_EQ(Manager().ShownParts(),
            (Strings{"portal", "waveContainer", "killsText", "soulsCurrency", "equipmentTab"}));
  EXPECT_EQ(RitualsShown(), 4) << "rituals 0 to 3 of the manager's";
  // The count alone would also pass with the wrong four rows, so the border between index 3 and
  // index 4 is checked as well.
  EXPECT_TRUE(Shown(Manager().rituals[3]));
  EXPECT_FALSE(Shown(Manager().rituals[4]));
  EXPECT_TRUE(Battle().reseedBattle);
  EXPECT_FALSE(Battle().tutorialOver);
  // What the finished steps revealed is there right after the launch, before a frame has run; the
  // running step is asked for only after one.
  Frame();
  EXPECT_EQ(Manager().CurrentStep(), 5);
  EXPECT_TRUE(Shown(Manager().tutorialStep5));
  EXPECT_FALSE(Shown(Manager().tutorialStep2));
}

// A player who left after step 6 at a low wave: the battle must be free to
// climb to the tree's next age, which step 7 waits for.
TEST_F(TutorialManagerTest, AfterTheShopStepTheBattleRunsForTheTreeNotTheReseed) {
  Launch({2, 3, 4, 5, 6});
  EXPECT_FALSE(Battle().reseedBattle);
  EXPECT_TRUE(Battle().treeProgressBattle);
  // Both values are put past wave 50, where a battle waiting for the reseed is held; a stage back
  // at 50 or below would show that hold.
  Battle().stageNumber = 60;
  Battle().highestStageReached = 60;
  Run(1);
  EXPECT_GT(Battle().stageNumber, 50) << "not held at the reseed stage";
}

// The authored switch on a manager of its own, with the parts it reveals.
TEST(TutorialManagerSwitch, SetAllTutorialKeysWritesTheKeysRevealsEverythingAndEndsTheTutorial) {
  testing_support::TestEngine test;
  engine::Scene& scene = test.scene();
  // The manager is never handed the battle or the shop, yet it is expected to change both, so they
  // must exist before it is activated.
  auto& battle = scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
  auto& shop = scene.CreateObject("ShopManager").AddComponent<game::ShopManager>();
  const game::InventoryDatabase database =
      game::InventoryDatabase::Load(app::GameModules::DefaultContentFolder());
  engine::GameObject& holder = scene.CreateObject("TutorialManager2");
  // Kept inactive while the fields below are filled: the switch takes effect on activation and
  // must find its lists complete by then.
  holder.SetActive(false);
  auto& manager = holder.AddComponent<game::TutorialManager2>();
  manager.setAllTutorialKeys = true;
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& row = scene.CreateObject("ritual" + std::to_string(i));
    manager.rituals.push_back(&row);
  }
  engine::GameObject& slot = scene.CreateObject("slot");
  slot.SetActive(false);
  manager.artifactSlots = {&slot};
  engine::GameObject& tab = scene.CreateObject("shopTab");
  tab.SetActive(false);
  manager.shopTab = &tab;
  manager.artifacts = {dynamic_cast<const game::Artifact*>(database.FindItem("WardensCompass"))};
  holder.SetActive(true);

  for (int step = 2; step <= 8; ++step) {
    EXPECT_TRUE(test.engine().preferences().HasKey("tutorial" + std::to_string(step))) << step;
    EXPECT_TRUE(manager.CompleteFlag(step)) << step;
  }
  for (const engine::GameObject* row : manager.rituals) EXPECT_TRUE(row->activeSelf());
  EXPECT_TRUE(slot.activeSelf());
  EXPECT_TRUE(tab.activeSelf());
  // Must stop the test here if it fails, since the next line reads the first element.
  ASSERT_EQ(shop.purchasableArtifacts.size(), 1u);
  EXPECT_EQ(shop.purchasableArtifacts[0]->UID, "WardensCompass");
  EXPECT_TRUE(battle.tutorialOver);
  test.engine().Frame(0.02f);
  EXPECT_FALSE(holder.activeSelf()) << "done in its first frame";
  // Comes before the locals go: the database is declared after the engine and so is destroyed
  // before it, while the manager and the shop hold pointers to its relics.
  test.Reset();
}

TEST_F(TutorialManagerTest, SkippingFromTheSettingsEndsTheRunningStepAndRevealsAll) {
  Launch({2, 3, 4});
  Frame();
  // The reference is still used after the skip, which hides the step's object but does not destroy
  // it.
  auto& step5 = StepOf<game::TutorialStep5>(5);
  ASSERT_TRUE(Shown(step5.tutorialWindow));
  Tap("settingsButton");
  Tap("skipTutorial");
  EXPECT_TRUE(Shown(&Object("skipTutorialWindow")));
  Tap("skipTutorialCancel");
  EXPECT_FALSE(Shown(&Object("skipTutorialWindow")));
  EXPECT_EQ(Manager().CurrentStep(), 5) << "the cancel changes nothing";

  Tap("skipTutorial");
  Tap("skipTutorialConfirm");
  EXPECT_FALSE(Shown(&Object("skipTutorialWindow")));
  EXPECT_FALSE(Shown(&Object("settingsWindow")));
  // 0 means that no step is running.
  EXPECT_EQ(Manager().CurrentStep(), 0);
  EXPECT_FALSE(Shown(step5.tutorialWindow));
  EXPECT_FALSE(Shown(&step5.gameObject()));
  EXPECT_TRUE(Battle().tutorialOver);
  EXPECT_EQ(RitualsShown(), static_cast<int>(Manager().rituals.size()));
  GameEvents::performReseedEvent.Raise();
  EXPECT_FALSE(Shown(step5.tutorialWindow)) << "a dismissed step hears nothing more";
  const nlohmann::json state = modules.State(test.engine())["tutorial"];
  EXPECT_EQ(state["step"], 0);
  // One key for each of the steps 2 to 8, though only 2, 3 and 4 were finished before the skip.
  EXPECT_EQ(state["keys"].size(), 7u);
}

TEST_F(TutorialManagerTest, StepEightsRelicsComeWithTheEndOfTheTutorialOnlyOnce) {
  Launch({2, 3, 4, 5, 6, 7});
  Frame();
  auto& step8 = StepOf<game::TutorialStep8>(8);
  // As step 7 left the shop once its first relic was bought.
  game::TutorialManager2::MakeBuyable(StepOf<game::TutorialStep7>(7).artifacts);
  EXPECT_EQ(Shop().size(), 7u);
  // Called directly in place of playing step 8 through its sentences and its relic.
  step8.AdButtonClicked();
  EXPECT_TRUE(HasKey("tutorial8"));
  EXPECT_TRUE(Battle().tutorialOver);
  // The end of the tutorial adds two to the seven. A relic listed again although the shop already
  // had it would push the count past nine.
  EXPECT_EQ(Shop().size(), 9u) << "every relic listed once";
  EXPECT_EQ(Shop().back(), "WardensCompass");
}

}  // namespace
