#pragma once

#include "intro/ProgressSceneLoader.h"
#include "platform/Scene.h"

namespace game {

// Authors the loader with its overlay (hidden until a load begins) in `scene`.
ProgressSceneLoader& BuildLoadingOverlay(engine::Scene& scene);

}  // namespace game
