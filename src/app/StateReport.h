#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The game's state as the runner's `state` command prints it: one key per
// field, named as the field is.
nlohmann::json GameState(engine::Engine& engine);
// One object's widgets, for `print`.
nlohmann::json DescribeObject(const engine::GameObject& object);
// The scene tree, for `dump`.
nlohmann::json DumpScene(engine::Engine& engine);

}  // namespace app
