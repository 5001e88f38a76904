#pragma once

#include "platform/Scene.h"

namespace app {

struct GameContent;

// Authors scene 2: the game manager, the battlefield and the interface.
void BuildGameScene(engine::Scene& scene, const GameContent& content);

}  // namespace app
