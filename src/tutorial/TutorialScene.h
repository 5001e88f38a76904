#pragma once

#include "platform/Scene.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialInputs.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialMarkers.h"

namespace game {

// Authors the tutorial in the game scene, after every other feature is in:
// hides what the tutorial reveals step by step (balances, counters, tabs,
// relic slots), adds the enemy portal to the battlefield, the layer
// "tutorial" in the shell's guidance layer (over the interface, under its
// pop-ups) with the seven steps, their windows and markers, the settings'
// Skip tutorial control, and the manager, wired to all of it. `content` and `markers` must outlive
// the scene.
TutorialManager2& BuildTutorial(engine::Scene& scene, const TutorialContent& content,
                                const TutorialMarkers& markers, const TutorialInputs& in);

}  // namespace game
