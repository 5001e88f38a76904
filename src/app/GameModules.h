#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/FeatureModule.h"
#include "core/SceneParts.h"

namespace engine {
class Engine;
}

namespace app {

// The game as the list of its modules, with their content loaded: what the
// session starts, the runner reports on and the tests build scenes from.
class GameModules {
 public:
  // Loads and checks every module's content, in module order, then the
  // achievement ids across modules; throws game::ContentError naming the
  // file, entry and field at fault.
  explicit GameModules(const std::filesystem::path& contentDir = DefaultContentFolder());
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  // Where the content of this build lives.
  static std::filesystem::path DefaultContentFolder();

  // Registers the title, intro and game scenes, each built step by step by
  // every module in order, and tells the modules a run starts. The modules
  // must outlive `engine`.
  void Launch(engine::Engine& engine);
  // Tells the modules that the run's engine is about to go.
  void TearDown();

  // The runner's `state`: the engine's own keys and every module's.
  nlohmann::json State(engine::Engine& engine) const;
  // The player asked to go back: the first module, in order, that answers.
  bool GoBack(engine::Engine& engine) const;
  // Every module's runner commands.
  game::RunnerCommands Commands() const;

 private:
  std::vector<std::unique_ptr<game::FeatureModule>> modules_;
  // What the builders of the scene being built hand each other.
  std::shared_ptr<game::SceneParts> parts_ = std::make_shared<game::SceneParts>();
};

}  // namespace app
