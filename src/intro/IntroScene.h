#pragma once

#include "intro/IntroContent.h"
#include "platform/Scene.h"

namespace game {

// Authors scene 1: the message fields, the seed with its particles, and the
// tap area that moves the intro on.
void BuildIntroScene(engine::Scene& scene, const IntroContent& content);

}  // namespace game
