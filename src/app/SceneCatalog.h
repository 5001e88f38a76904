#pragma once

namespace engine {
class Engine;
}

namespace app {

struct GameContent;

// The scenes by number: the title (0), the intro (1) and the game (2).
constexpr int kTitleScene = 0;
constexpr int kIntroScene = 1;
constexpr int kGameScene = 2;

// `content` must outlive the engine.
void RegisterScenes(engine::Engine& engine, const GameContent& content);

}  // namespace app
