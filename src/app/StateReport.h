#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The engine's part of the runner's `state`: the scene, the time scale,
// the game time and the preferences. The modules add the game's.
nlohmann::json EngineState(engine::Engine& engine);
// One object's widgets, for `print`.
nlohmann::json DescribeObject(const engine::GameObject& object);
// The scene tree, for `dump`.
nlohmann::json DumpScene(engine::Engine& engine);

}  // namespace app
