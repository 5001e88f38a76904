/*
 * Opens the game scene in a hidden window for each test and plays the reward features through real
 * clicks. A helper finds an object by name, turns its laid-out rectangle into a window point and
 * sends the click through the window's event polling, so an overlay in the way takes the click as
 * it would from a player. Outcomes are then read from object visibility, the game's singletons and
 * the JSON state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "ads/AdsModule.h"
#include "app/GameModules.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "helpers/ClickWindow.h"
#include "platform/RectTransform.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The game scene in a hidden window, its rewarded ads served by the reward
// break as the window serves them: every control of the reseed, the
// achievements and the rewards is clicked where it is drawn.
class RewardWindowsClicks : public ::testing::Test {
 protected:
  RewardWindowsClicks() : test(game::AdsModule::MakeRewardBreak(false)) {}

  void SetUp() override {
    std::string error;
    window = window_testing::OpenClickWindow(error);
    ASSERT_TRUE(window) << error;
    // The finished-tutorial keys go in before the launch and the scene load, so that the scene
    // starts with them already set.
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.Frames(2, 0.02f);
  }
  void TearDown() override {
    // The window goes first, while the engine whose events it polls is still there.
    window.reset();
    test.Reset();
  }

  // The first object of `path` ("row/button" starts at the first "row").
  GameObject& Named(const std::string& path) {
    // For "achievementRow0/collectButton" the slash is at 15: the root is "achievementRow0" and
    // the rest is looked up beneath it. Without a slash, find gives npos and substr keeps the
    // whole name.
    const std::size_t slash = path.find('/');
    GameObject* object = test.engine().FindIncludingInactive(path.substr(0, slash));
    if (object != nullptr && slash != std::string::npos)
      object = object->FindPath(path.substr(slash + 1));
    // A throw, because ASSERT macros need a void function and there is no object to return a
    // reference to.
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
  }
  // A click at the middle of where `name` is drawn, in the 405 x 720 hidden
  // window (3/4 of the logical screen), then a frame.
  void Click(const char* name) {
    // A control centred at logical (200, 400) is clicked at window point (150, 300).
    window->SimulateClick(window_testing::MiddleInClickWindow(Named(name)));
    ASSERT_TRUE(window->PollEvents(&test.engine()));
    test.Frames(1, 0.02f);
  }
  // What a click at the middle of `name` would reach.
  GameObject* HitAt(const char* name) {
    return window->TapAt(test.engine(), window_testing::MiddleInClickWindow(Named(name)));
  }
  bool Shown(const char* name) { return Named(name).activeInHierarchy(); }
  nlohmann::json State() { return modules.State(test.engine()); }

  // Members are destroyed in reverse order, so the modules outlive the engine they were launched
  // into.
  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

TEST_F(RewardWindowsClicks, TheSpeedOfferOpensAFullScreenBreakWhoseCountdownGrantsTheBoost) {
  Click("gameSpeedButton");
  ASSERT_TRUE(Shown("gameSpeedWindow"));
  Click("gameSpeedWatch");
  test.Frames(1, 0.02f);
  EXPECT_FALSE(Shown("gameSpeedWindow"));
  ASSERT_TRUE(Shown("rewardBreakOverlay"));
  EXPECT_EQ(HitAt("achievementsButton")->name(), "rewardBreakOverlay")
      << "the break covers the controls";
  // Fifty frames of 0.1 s are five seconds of game time, enough for the countdown to run out
  // unaided.
  test.Frames(50, 0.1f);
  EXPECT_FALSE(Shown("rewardBreakOverlay"));
  EXPECT_EQ(game::GameManager::instance->gameSpeed, 2);
}

TEST_F(RewardWindowsClicks, TheBreaksCloseButtonEndsItAtOnceAndTheSeedOfferWorksTheSame) {
  test.engine().preferences().SetInt("tutorial8", 1);
  test.clock().Advance(16 * 60);
  test.Frames(1, 0.02f);
  Click("seedButton");
  ASSERT_TRUE(Shown("seedRewardWindow"));
  Click("seedWatch");
  test.Frames(1, 0.02f);
  ASSERT_TRUE(Shown("rewardBreakOverlay"));
  Click("rewardBreakClose");
  // The only frame since the click is the one inside Click, so the close may not wait for the
  // countdown.
  EXPECT_FALSE(Shown("rewardBreakOverlay"));
  // Balances are strings in the JSON state, unlike stageNumber, which is compared as a number
  // further down.
  EXPECT_EQ(State()["seeds"], "100") << "a skipped break pays the gift all the same";
}

TEST_F(RewardWindowsClicks, TheAchievementsWindowListsACategoryAndCollectsWhereTheRowsAreDrawn) {
  // Raising the event completes the achievement without playing up to it.
  game::GameEvents::achievementCompleteEvent.Raise("equipmentLevel10");
  test.Frames(1, 0.02f);
  Click("achievementsButton");
  ASSERT_TRUE(Shown("achievementsWindow"));
  EXPECT_EQ(State()["achievementMarker"], false);
  Click("achievementCategoryGear");
  test.Frames(1, 0.02f);
  ASSERT_TRUE(Shown("achievementRow0"));
  Click("achievementRow0/collectButton");
  EXPECT_EQ(State()["seeds"], "25");
  Click("achievementsClose");
  EXPECT_FALSE(Shown("achievementsWindow"));
}

TEST_F(RewardWindowsClicks, TheReseedControlOpensTheWindowWhoseConfirmPays) {
  game::BattleManager::instance->stageNumber = 50;
  game::BattleManager::instance->LoadStage();
  test.Frames(1, 0.02f);
  ASSERT_TRUE(Shown("reseedButton"));
  Click("achievementsButton");
  // Compares addresses: the tap must reach some other object, or none, while the achievements
  // window is open.
  EXPECT_NE(HitAt("reseedButton"), &Named("reseedButton"))
      << "an open window covers the reseed control";
  Click("achievementsClose");
  Click("reseedButton");
  ASSERT_TRUE(Shown("reseedWindow"));
  Click("reseedConfirm");
  EXPECT_FALSE(Shown("reseedWindow"));
  EXPECT_EQ(State()["ingots"], "1250");
  EXPECT_EQ(State()["battle"]["stageNumber"], 10);
}

}  // namespace
