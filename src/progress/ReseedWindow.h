#pragma once

#include "platform/Scene.h"
#include "progress/ReseedManager.h"

namespace game {

// Authors the reseed in `scene`: the ReseedManager on its own root object;
// the control reseedButton that opens the window (hidden until the battle
// allows a reseed) under `controls` (the shell's control layer; a root of
// its own when null); and under the root "reseed" the hidden pop-up
// reseedWindow with its six amounts, the total, and the controls
// reseedConfirm and reseedCancel, all wired to the manager.
ReseedManager& BuildReseed(engine::Scene& scene, engine::GameObject* controls);

}  // namespace game
