/*
 * Plays a new game's tutorial in a hidden window, either straight in the game scene or from the
 * title screen on. Each click is aimed at an object's laid-out rectangle and passes through the
 * window's event polling, followed by one engine frame. Between clicks the tests run frames until
 * a step's window, a balance or the current step number is as expected, because fades and timers
 * need game time. Step objects are read directly to find their buttons and to check progress.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/GameModules.h"
#include "core/GameManager.h"
#include "helpers/ClickWindow.h"
#include "intro/IntroScript.h"
#include "intro/TitleScreenScript.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "rituals/RitualDisplay.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialStep2.h"
#include "tutorial/TutorialStep3.h"
#include "tutorial/TutorialStep4.h"
#include "tutorial/TutorialStep8.h"

namespace {

using engine::GameObject;

// A new game in a hidden window, driven by clicks on what the player sees.
class ClickedNewGame : public ::testing::Test {
 protected:
  // Opens the window and launches the game in `scene`.
  void Open(int scene) {
    // A failed ASSERT leaves only this function, so the SetUp methods wrap the call in
    // ASSERT_NO_FATAL_FAILURE. No tutorial keys are written here, which is what makes it a new
    // game.
    std::string error;
    window = window_testing::OpenClickWindow(error);
    ASSERT_TRUE(window) << error;
    modules.Launch(test.engine());
    test.engine().LoadScene(scene);
    test.engine().Frame(0.02f);
  }
  void TearDown() override {
    // The window is closed before the engine it draws and polls for is reset.
    window.reset();
    test.Reset();
  }

  // A click on the middle of `object`'s rectangle as drawn, then a frame.
  void Click(const GameObject& object) {
    // Drawing first brings the picture up to date, as a player clicks on what is already shown.
    window->Draw(&test.engine());
    window->SimulateClick(window_testing::MiddleInClickWindow(object));
    ASSERT_TRUE(window->PollEvents(&test.engine()));
    test.engine().Frame(0.02f);
  }

  // Declared before the engine so as to be destroyed after it.
  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

// Straight into the game scene: while a tutorial window shows, its accept
// button takes the click and its veil keeps the game beneath from taking
// any; once it closes, the gravestone it pointed at answers.
class TutorialClicks : public ClickedNewGame {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(2)); }
  void Run(float seconds) {
    // Whole frames of 0.05 s: Run(1.1f) takes about 22, and rounding in the float sum may add one.
    for (float t = 0; t < seconds; t += 0.05f) test.engine().Frame(0.05f);
  }
};

TEST_F(TutorialClicks, TheWindowTakesItsClicksAndTheVeilKeepsThemFromTheGame) {
  // The number must belong to the type in the cast, since a mismatch makes dynamic_cast give null.
  auto& step = *dynamic_cast<game::TutorialStep2*>(game::TutorialManager2::instance->Step(2));
  Run(1.1f);
  ASSERT_TRUE(step.tutorialWindow->activeInHierarchy());
  // The click is aimed at the button's rectangle, whatever lies on top of it, so here it lands on
  // the veil.
  Click(*test.engine().FindIncludingInactive("ritualAmountx10"));
  EXPECT_EQ(modules.State(test.engine())["ritualAmount"], "1")
      << "the amount button under the veil was not chosen";
  // Each accept click moves the index on by one; the third brings it to 3 and closes the window.
  for (int sentence = 1; sentence <= 3; ++sentence) {
    Click(step.acceptButton->gameObject());
    EXPECT_EQ(step.sentenceIndex, sentence);
  }
  EXPECT_FALSE(step.tutorialWindow->activeInHierarchy());
  Click(*step.graveButton);
  EXPECT_TRUE(step.fadeOutGravestone) << "the gravestone answers the click on it";
}

// A player's first launch in the window: the title, the intro and the
// first tutorial steps, every one of them by clicks on what is drawn.
class TutorialClicksFromTheTitle : public ClickedNewGame {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(0)); }
  GameObject& Named(const char* name) {
    // The search that includes inactive objects is only the fallback for a name that Find does not
    // know.
    GameObject* found = test.engine().Find(name);
    if (found == nullptr) found = test.engine().FindIncludingInactive(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Frames of 0.05 s until `done`, for at most `seconds`.
  template <class Done>
  bool RunUntil(float seconds, Done done) {
    // The condition is tested before each frame, so one that already holds costs no game time. The
    // test after the loop catches a condition met by the very last frame.
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      test.engine().Frame(0.05f);
    }
    return done();
  }
  // 0 is the title, 1 the intro and 2 the game scene.
  int Scene() { return test.engine().activeScene()->number(); }
  // From the title's first tap to the game scene; through the intro when
  // it has never been watched.
  void IntoTheGame() {
    auto* title = test.engine().FindObjectOfType<game::TitleScreenScript>();
    ASSERT_NE(title, nullptr);
    Click(Named("tapCanvas"));
    EXPECT_EQ(Scene(), 0) << "the title still fades";
    // The first tap does not leave the title. A second one counts only once tapActive is set,
    // hence the wait between the two.
    ASSERT_TRUE(RunUntil(3, [&] { return title->tapActive; }));
    Click(Named("tapCanvas"));
    ASSERT_TRUE(RunUntil(1, [&] { return Scene() != 0; }));
    // With introSceneWatched stored, the title leads straight to scene 2 and this block is
    // skipped.
    if (Scene() == 1) {
      auto* intro = test.engine().FindObjectOfType<game::IntroScript>();
      ASSERT_NE(intro, nullptr);
      // Eight taps are an upper bound, so an intro that never ends fails the test instead of
      // looping; a shorter one leaves the loop when the scene changes.
      for (int tap = 0; tap < 8 && Scene() == 1; ++tap) {
        ASSERT_TRUE(RunUntil(20, [&] { return intro->tapAvailable; })) << "tap " << tap;
        Click(Named("screenTapArea"));
      }
      ASSERT_TRUE(RunUntil(1, [&] { return Scene() == 2; }));
    }
    ASSERT_EQ(Scene(), 2);
    // The new scene gets a frame before its tutorial manager is looked at.
    test.engine().Frame(0.02f);
    ASSERT_NE(game::TutorialManager2::instance, nullptr);
  }
  template <class Step>
  Step& StepOf(int number) {
    return *dynamic_cast<Step*>(game::TutorialManager2::instance->Step(number));
  }
};

// Each step must be finished before the next is touched: the waits on CurrentStep keep the clicks
// from running ahead of the tutorial.
TEST_F(TutorialClicksFromTheTitle, ANewPlayerClicksFromTheTitleThroughTheFirstThreeSteps) {
  ASSERT_NO_FATAL_FAILURE(IntoTheGame());
  EXPECT_TRUE(test.engine().preferences().HasKey("introSceneWatched"));

  auto& gravestone = StepOf<game::TutorialStep2>(2);
  ASSERT_TRUE(RunUntil(2, [&] { return gravestone.tutorialWindow->activeInHierarchy(); }));
  for (int sentence = 0; sentence < 3; ++sentence) Click(gravestone.acceptButton->gameObject());
  Click(*gravestone.graveButton);
  ASSERT_TRUE(RunUntil(10, [&] { return game::TutorialManager2::instance->CurrentStep() == 3; }));

  auto& ritual = StepOf<game::TutorialStep3>(3);
  ASSERT_TRUE(RunUntil(2, [&] { return ritual.tutorialWindow->activeInHierarchy(); }));
  Click(ritual.acceptButton->gameObject());
  // Buttons are looked up inside this ritual's own row, so a button of the same name elsewhere
  // cannot be picked by mistake.
  GameObject& row = ritual.ritual->gameObject();
  Click(*row.FindInTree("unlockButton"));
  ASSERT_TRUE(ritual.ritual->isUnlocked);
  Click(*row.FindInTree("beginButton"));
  // The amount is chosen before the wait, because currentRitualCost has to be the price of the ten
  // levels bought below. Both sides of the comparison are read afresh before each frame.
  Click(Named("ritualAmountx10"));
  const game::PlayerInfo& balances = game::GameManager::instance->playerInfo;
  ASSERT_TRUE(RunUntil(150, [&] { return balances.souls >= ritual.ritual->currentRitualCost; }));
  Click(*row.FindInTree("upgradeButton"));
  // One click on upgrade reaches level 10 because the amount stands at x10.
  ASSERT_EQ(ritual.ritual->currentRitualLevel, 10);
  ASSERT_TRUE(ritual.tutorialWindow->activeInHierarchy());
  Click(ritual.acceptButton->gameObject());
  ASSERT_TRUE(RunUntil(1, [&] { return game::TutorialManager2::instance->CurrentStep() == 4; }));

  auto& battle = StepOf<game::TutorialStep4>(4);
  ASSERT_TRUE(RunUntil(10, [&] { return battle.tutorialWindow->activeInHierarchy(); }));
  for (int sentence = 0; sentence < 3; ++sentence) Click(battle.acceptButton->gameObject());
  ASSERT_TRUE(battle.equipmentTap->activeInHierarchy());
  // The marker sits on the tab and takes no click of its own.
  Click(*battle.equipmentTab);
  // Checked without a further wait: the frame inside Click is enough to move on to step 5.
  EXPECT_EQ(game::TutorialManager2::instance->CurrentStep(), 5);
}

TEST_F(TutorialClicksFromTheTitle, StepEightsRelicIsPutOnWithTheMarkerOverTheComparisonWindow) {
  // SetUp has already opened the title, but the game scene is not loaded yet, so these keys are in
  // place when it starts. They skip the intro and mark steps 2 to 7 as done, which leaves step 8
  // to show.
  engine::PreferenceStore& prefs = test.engine().preferences();
  prefs.SetString("introSceneWatched", "true");
  for (int step = 2; step <= 7; ++step) prefs.SetInt("tutorial" + std::to_string(step), 1);
  ASSERT_NO_FATAL_FAILURE(IntoTheGame());
  const game::InventoryDatabase database =
      game::InventoryDatabase::Load(app::GameModules::DefaultContentFolder());
  // The inventory gets a clone, separate from the item in the database, which is local to this
  // test.
  game::Inventory::Instance()->items.push_back(database.FindItem("SoulLantern")->Clone());

  auto& step = StepOf<game::TutorialStep8>(8);
  ASSERT_TRUE(RunUntil(1, [&] { return step.tutorialWindow->activeInHierarchy(); }));
  Click(step.acceptButton->gameObject());
  ASSERT_TRUE(step.equipRelicTap->activeInHierarchy());
  Click(*step.relicEquipButton);
  auto* compare = test.engine().FindObjectOfType<game::EquipmentItemPopupWindow>();
  ASSERT_TRUE(compare != nullptr && compare->gameObject().activeInHierarchy());
  ASSERT_TRUE(step.chooseRelicTap->activeInHierarchy());
  // An active object could still have its image switched off, so the marker's image is checked as
  // well.
  EXPECT_TRUE(step.chooseRelicTap->GetComponentInChildren<engine::Image>()->enabled());
  // The relic added above is the item to choose, shown as the first child of the list.
  Click(*compare->equipmentParent->children().front());
  ASSERT_TRUE(compare->equipButton->gameObject().activeInHierarchy());
  Click(compare->equipButton->gameObject());
  // The list must hold something before its first entry is read.
  ASSERT_FALSE(game::ArtifactManager::Instance()->currentArtifacts.empty());
  EXPECT_NE(game::ArtifactManager::Instance()->currentArtifacts[0], nullptr) << "the relic is on";
  // Putting the relic on moves the marker from choosing to upgrading within the click's own frame.
  EXPECT_FALSE(step.chooseRelicTap->activeInHierarchy());
  EXPECT_TRUE(step.upgradeRelicTap->activeInHierarchy());
}

}  // namespace
