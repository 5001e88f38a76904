#pragma once

#include "intro/IntroContent.h"
#include "platform/Scene.h"

namespace game {

// Authors scene 0: the title art, the two fading overlays and the tap area.
void BuildTitleScene(engine::Scene& scene, const IntroContent& content);

}  // namespace game
