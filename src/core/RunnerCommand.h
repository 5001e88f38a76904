#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// A command of the headless runner that a module carries out on the
// running game. The runner checks the argument count against `least` and
// `most` (printing `usage` when it is off) and that a game is running,
// then calls `run` with the whole line's words, the command's name first.
struct RunnerCommand {
  using Words = std::vector<std::string>;
  // Carries out the line; false with `error` set (what is wrong, for the
  // script's author) when it cannot.
  using Action =
      std::function<bool(const Words& words, engine::Engine& engine, std::string& error)>;

  std::string usage;
  std::size_t least = 0;
  std::size_t most = 0;
  Action run;
};

// The commands modules add, by name.
using RunnerCommands = std::map<std::string, RunnerCommand>;

}  // namespace game
