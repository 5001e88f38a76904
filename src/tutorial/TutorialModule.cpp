/*
 * Connects the tutorial to the hooks of a feature module. LoadContent reads the content and makes
 * the markers from it, and has to run before Build, which dereferences them. Build collects what
 * other features published and passes it to BuildTutorial. The reported state and the finish
 * command don't use the module's own members: they reach the tutorial through
 * TutorialManager2::instance, so they follow whichever scene is running.
 */
#include "tutorial/TutorialModule.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "tutorial/TutorialScene.h"
#include "tutorial/TutorialStep.h"

namespace game {
namespace {

using nlohmann::json;

json TutorialState(engine::Engine& engine) {
  const TutorialManager2* manager = TutorialManager2::instance;
  // A scene with no manager reports null instead of an object, which tells it apart from a
  // finished tutorial, whose step is 0.
  if (manager == nullptr) return nullptr;
  json keys = json::array();
  // Read from the preference store, while the step below comes from the manager, so the report
  // shows both sides of the progress.
  for (int step = TutorialManager2::kFirstStep; step <= TutorialManager2::kLastStep; ++step)
    if (engine.preferences().HasKey(TutorialManager2::KeyOf(step)))
      keys.push_back(TutorialManager2::KeyOf(step));
  const int step = manager->CurrentStep();
  const TutorialStep* running = manager->Step(step);
  return {{"step", step},
          {"sentence", running != nullptr ? json(running->sentenceIndex) : json(nullptr)},
          {"keys", keys},
          {"shown", manager->ShownParts()}};
}

// The tutorial over at once, as a player who skips it from the settings
// has it, so that a script about another feature starts where it needs to.
bool FinishTutorial(const RunnerCommand::Words&, engine::Engine&, std::string& error) {
  TutorialManager2* manager = TutorialManager2::instance;
  if (manager == nullptr) {
    error = "this scene has no tutorial";
    return false;
  }
  manager->FinishTutorial();
  return true;
}

}  // namespace

void TutorialModule::LoadContent(const std::filesystem::path& contentDir) {
  content_ = TutorialContent::Load(contentDir);
  // Made after the content is assigned, because the constructor copies the picture names out of
  // it.
  markers_ = std::make_unique<TutorialMarkers>(content_);
}

void TutorialModule::Build(SceneBuild& build) {
  // Other scenes and other build steps are ignored, so the tutorial is built once the features'
  // own parts can be found.
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  TutorialInputs in;
  // A part that was not published is passed on as null, and the database stays at its default
  // without a GameManager.
  in.screen = build.parts.Find<ScreenParts>();
  in.panels = build.parts.Find<PanelsManager>();
  in.rituals = build.parts.Find<RitualManager>();
  in.items = build.parts.Find<ItemParts>();
  in.shop = build.parts.Find<ShopParts>();
  in.battle = build.parts.Find<BattleManager>();
  in.battleTemplates = build.parts.Find<BattleTemplates>();
  if (const GameManager* game = build.parts.Find<GameManager>())
    in.database = game->inventoryDatabase;
  in.reseed = build.parts.Find<ReseedManager>();
  in.achievements = build.parts.Find<AchievementManager>();
  in.ads = build.parts.Find<AdParts>();
  BuildTutorial(build.scene, content_, *markers_, in);
}

void TutorialModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  state["tutorial"] = TutorialState(engine);
}

void TutorialModule::AddCommands(RunnerCommands& commands) {
  commands["finishTutorial"] = {"finishTutorial", 0, 0, FinishTutorial};
}

}  // namespace game
