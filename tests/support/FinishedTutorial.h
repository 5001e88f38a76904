#pragma once

#include "tutorial/TutorialManager2.h"

namespace testing_support {

// The tutorial of the game scene just loaded over at once, before its first
// frame, as the runner's finishTutorial has it: for tests of a game past it.
inline void FinishTutorial() {
  if (game::TutorialManager2* manager = game::TutorialManager2::instance) manager->FinishTutorial();
}

}  // namespace testing_support
