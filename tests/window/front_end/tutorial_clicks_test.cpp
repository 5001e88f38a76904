#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/GameModules.h"
#include "helpers/ClickWindow.h"
#include "platform/RectTransform.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialStep2.h"

namespace {

using engine::GameObject;

// A new game in a hidden window, driven by clicks on what the player sees:
// while a tutorial window shows, its accept button takes the click and its
// veil keeps the game beneath from taking any; once it closes, the
// gravestone it pointed at answers.
class TutorialClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = window_testing::OpenClickWindow(error);
    ASSERT_TRUE(window) << error;
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.engine().Frame(0.02f);
  }
  void TearDown() override {
    window.reset();
    test.Reset();
  }

  // A click on the middle of `object`'s rectangle as drawn, then a frame.
  void Click(const GameObject& object) {
    window->Draw(&test.engine());
    window->SimulateClick(window_testing::MiddleInClickWindow(object));
    ASSERT_TRUE(window->PollEvents(&test.engine()));
    test.engine().Frame(0.02f);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) test.engine().Frame(0.05f);
  }

  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

TEST_F(TutorialClicks, TheWindowTakesItsClicksAndTheVeilKeepsThemFromTheGame) {
  auto& step = *dynamic_cast<game::TutorialStep2*>(game::TutorialManager2::instance->Step(2));
  Run(1.1f);
  ASSERT_TRUE(step.tutorialWindow->activeInHierarchy());
  Click(*test.engine().FindIncludingInactive("ritualAmountx10"));
  EXPECT_EQ(modules.State(test.engine())["ritualAmount"], "1")
      << "the amount button under the veil was not chosen";
  for (int sentence = 1; sentence <= 3; ++sentence) {
    Click(step.acceptButton->gameObject());
    EXPECT_EQ(step.sentenceIndex, sentence);
  }
  EXPECT_FALSE(step.tutorialWindow->activeInHierarchy());
  Click(*step.graveButton);
  EXPECT_TRUE(step.fadeOutGravestone) << "the gravestone answers the click on it";
}

}  // namespace
