/*
 * Starts the application's modules in a test engine with chosen tutorial steps already finished,
 * then lets a test act as the player and read the result. Launch comes first, because the
 * accessors go through instances that the loaded scene supplies. A tap runs a frame of its own,
 * while Run lets time pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "app/GameModules.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialStep.h"

namespace engine {
inline void PrintTo(const LargeNumber& number, std::ostream* out) {
  *out << number.ToString();
}
}  // namespace engine

namespace tutorial_test {

// The game scene as the application builds it, with the authored tutorial,
// started with the keys of the steps a test takes as finished.
class TutorialFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  // The keys go in before the modules launch, because the manager decides from them which step
  // runs and what is revealed: {2, 3} stores tutorial2 and tutorial3, and the game opens at step
  // 4. The closing frame belongs to the launch, so a test begins one frame in.
  void Launch(std::initializer_list<int> finishedSteps = {}) {
    for (int step : finishedSteps)
      test.engine().preferences().SetInt("tutorial" + std::to_string(step), 1);
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    Frame();
  }
  ~TutorialFixture() override { test.Reset(); }

  void Frame() { test.engine().Frame(kFrame); }
  void Run(float seconds) {
    // Runs whole frames, so the time is rounded up: 0.55 seconds takes 17 frames, about 0.567.
    for (float t = 0; t < seconds; t += kFrame) Frame();
  }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = test.engine().Find(name);
    if (found == nullptr) found = test.engine().FindIncludingInactive(name);
    if (found == nullptr) ADD_FAILURE() << "no object " << name;
    return *found;
  }
  // A tap on the object as a player's touch reaches it, and the frame it
  // is delivered in.
  void Tap(engine::GameObject& object) {
    test.engine().Tap(object);
    Frame();
  }
  void Tap(const std::string& name) { Tap(Object(name)); }
  void Accept(game::TutorialStep& step) { Tap(step.acceptButton->gameObject()); }

  game::TutorialManager2& Manager() { return *game::TutorialManager2::instance; }
  template <class Step>
  Step& StepOf(int number) {
    return *dynamic_cast<Step*>(Manager().Step(number));
  }
  static bool Shown(const engine::GameObject* object) {
    // Asks the whole chain of parents: an object switched on under an inactive parent counts as
    // not shown, and so does null.
    return object != nullptr && object->activeInHierarchy();
  }
  static std::string SentenceShown(const game::TutorialStep& step) {
    // A hidden window gives an empty string, so one comparison with an authored sentence checks
    // both the text and that it can be seen.
    return Shown(step.tutorialWindow) ? step.text->text : std::string();
  }
  bool HasKey(const std::string& key) { return test.engine().preferences().HasKey(key); }
  game::PlayerInfo& Balances() { return game::GameManager::instance->playerInfo; }
  game::BattleManager& Battle() { return *game::BattleManager::instance; }

  // Declared before the engine and therefore destroyed after it; the destructor's reset runs while
  // both still exist.
  app::GameModules modules;
  testing_support::TestEngine test;
};

}  // namespace tutorial_test
