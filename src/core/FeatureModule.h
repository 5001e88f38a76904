#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "core/AchievementSource.h"
#include "core/RunnerCommand.h"
#include "core/SceneParts.h"
#include "core/Scenes.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

// One step of one scene being built, as a module sees it.
struct SceneBuild {
  engine::Scene& scene;
  int sceneNumber;
  BuildStep step;
  SceneParts& parts;

  bool Is(int number, BuildStep which) const { return sceneNumber == number && step == which; }
};

// One subsystem as the application sees it. The application holds a list
// of modules in dependency order and asks each of them, in that order, for
// its content, its share of every scene, its section of the runner's
// state and its runner commands; it knows nothing else of the subsystem.
// Every call has a default that adds nothing.
class FeatureModule {
 public:
  virtual ~FeatureModule() = default;

  // The folder's name, for messages.
  virtual std::string_view name() const = 0;

  // Reads and checks the subsystem's authored content, once, when the
  // application starts. Throws ContentError naming the file, entry and
  // field at fault.
  virtual void LoadContent(const std::filesystem::path& contentDir) { (void)contentDir; }
  // Achievement ids cross subsystems: many raise them, one defines them.
  // Once every module has loaded its content, each adds the ids it raises
  // to `sources`; then each checks its own content against the whole list
  // (the achievements, that every raised id names one), throwing
  // ContentError naming the file and entry at fault.
  virtual void ListAchievementSources(AchievementSources& sources) const { (void)sources; }
  virtual void CheckAchievementSources(const AchievementSources& sources) { (void)sources; }
  // A new engine starts a run, before its first scene loads. The module
  // may keep `engine` until OnTearDown.
  virtual void OnLaunch(engine::Engine& engine) { (void)engine; }
  // The run's engine is about to go.
  virtual void OnTearDown() {}

  // Adds what the subsystem owns to a step of a scene being built.
  virtual void Build(SceneBuild& build) { (void)build; }

  // Writes the subsystem's keys into the runner's `state` object; a key
  // whose subsystem is absent from the scene reads null.
  virtual void ReportState(engine::Engine& engine, nlohmann::json& state) const {
    (void)engine;
    (void)state;
  }
  // The player asked to go back (Escape on a desktop); true when the
  // module answered it, which ends the asking.
  virtual bool GoBack(engine::Engine& engine) {
    (void)engine;
    return false;
  }
  // Adds the subsystem's runner commands.
  virtual void AddCommands(RunnerCommands& commands) { (void)commands; }
};

}  // namespace game
