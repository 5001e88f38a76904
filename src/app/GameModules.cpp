#include "app/GameModules.h"

#include "app/ModuleList.h"
#include "app/StateReport.h"
#include "platform/Engine.h"

namespace app {
namespace {

struct SceneEntry {
  int number;
  const char* name;
};
constexpr SceneEntry kScenes[] = {
    {game::kTitleScene, "title"}, {game::kIntroScene, "intro"}, {game::kGameScene, "game"}};

}  // namespace

GameModules::GameModules(const std::filesystem::path& contentDir) : modules_(MakeModules()) {
  for (const auto& module : modules_) module->LoadContent(contentDir);
  game::AchievementSources sources;
  // All sources are gathered before the first check, so a module can be checked against ids that a
  // later module supplies.
  for (const auto& module : modules_) module->ListAchievementSources(sources);
  for (const auto& module : modules_) module->CheckAchievementSources(sources);
}

std::filesystem::path GameModules::DefaultContentFolder() {
  return GROVEWARDEN_CONTENT_DIR;
}

void GameModules::Launch(engine::Engine& engine) {
  for (const SceneEntry& entry : kScenes) {
    engine::SceneDefinition definition{entry.name, {}};
    for (int step = 0; step < game::BuildStepsOf(entry.number); ++step) {
      // Number and step are copied because the closure runs long after the loops have ended. Every
      // module does one step before any does the next, so a step can use parts left by an earlier
      // step of any module.
      definition.buildSteps.push_back([this, number = entry.number, step](engine::Scene& scene) {
        // A scene built again starts with no parts of the one before.
        if (step == 0) parts_->Clear();
        game::SceneBuild build{scene, number, static_cast<game::BuildStep>(step), *parts_};
        for (const auto& module : modules_) module->Build(build);
      });
    }
    engine.RegisterScene(entry.number, std::move(definition));
  }
  for (const auto& module : modules_) module->OnLaunch(engine);
}

void GameModules::TearDown() {
  for (const auto& module : modules_) module->OnTearDown();
  parts_->Clear();
}

nlohmann::json GameModules::State(engine::Engine& engine) const {
  // The state tells what is on the disk and what the player was told of it:
  // the writes on their way land, and their outcomes are delivered, before
  // any module reports.
  engine.writer().Drain();
  nlohmann::json state = EngineState(engine);
  for (const auto& module : modules_) module->ReportState(engine, state);
  return state;
}

bool GameModules::GoBack(engine::Engine& engine) const {
  // Stops at the first module that answers, so list order decides which one wins.
  for (const auto& module : modules_)
    if (module->GoBack(engine)) return true;
  return false;
}

game::RunnerCommands GameModules::Commands() const {
  game::RunnerCommands commands;
  for (const auto& module : modules_) module->AddCommands(commands);
  return commands;
}

}  // namespace app
