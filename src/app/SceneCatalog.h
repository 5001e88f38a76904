#pragma once

namespace engine {
class Engine;
}

namespace app {

// The scenes by number: the title (0), the intro (1) and the game (2).
constexpr int kTitleScene = 0;
constexpr int kIntroScene = 1;
constexpr int kGameScene = 2;

void RegisterScenes(engine::Engine& engine);

}  // namespace app
