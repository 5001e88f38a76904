/*
 * Connects the intro feature to the game: it loads the content, hands it to the title and intro
 * scene builders, and reports live state as JSON. LoadContent has to run before Build, because the
 * builders copy from content_, which until then has no messages and no clips. The report looks the
 * scripts up in the engine on each call, so no pointer into a scene is kept here.
 */
#include "intro/IntroModule.h"

#include <nlohmann/json.hpp>

#include "intro/IntroScene.h"
#include "intro/IntroScript.h"
#include "intro/ProgressSceneLoader.h"
#include "intro/TitleScene.h"
#include "intro/TitleScreenScript.h"
#include "platform/Engine.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace game {
namespace {

using nlohmann::json;

json TitleState(const engine::Engine& engine) {
  const auto* title = engine.FindObjectOfType<TitleScreenScript>();
  // A null pointer converts to JSON null, so the title key stays in the report while another scene
  // is up.
  if (title == nullptr) return nullptr;
  return {{"topAlpha", title->topAlpha},
          {"bottomAlpha", title->bottomAlpha},
          {"tapActive", title->tapActive}};
}

json IntroState(const engine::Engine& engine) {
  const auto* intro = engine.FindObjectOfType<IntroScript>();
  if (intro == nullptr) return nullptr;
  json shown = json::array();
  // Half-typed messages appear as far as they have got, and fields not yet reached as empty
  // strings.
  for (const engine::Text* field : intro->textMessages) shown.push_back(field->text);
  return {{"messageIndex", intro->messageIndex},
          {"seedTapIndex", intro->seedTapIndex},
          {"tapAvailable", intro->tapAvailable},
          {"seedActive", intro->seed != nullptr && intro->seed->activeInHierarchy()},
          {"textMessages", shown}};
}

// Loaders outlive their scenes, so there may be several: the one showing
// its overlay, if any, else the first.
json LoaderState(const engine::Engine& engine) {
  const ProgressSceneLoader* chosen = nullptr;
  for (const ProgressSceneLoader* loader : engine.FindObjectsOfType<ProgressSceneLoader>(true)) {
    if (loader->gameObject().parent() != nullptr) continue;  // loaders sit on root objects
    // The first root loader is the fallback; a later one replaces it only while its overlay is
    // active, so with two overlays up the later loader is reported.
    if (chosen == nullptr || (loader->canvas != nullptr && loader->canvas->activeSelf()))
      chosen = loader;
  }
  if (chosen == nullptr) return nullptr;
  return {{"canvasActive", chosen->canvas != nullptr && chosen->canvas->activeSelf()},
          {"progressText", chosen->progressText != nullptr ? chosen->progressText->text : ""},
          {"slider", chosen->slider != nullptr ? chosen->slider->value() : 0.0f},
          {"loading", chosen->operation != nullptr}};
}

}  // namespace

void IntroModule::LoadContent(const std::filesystem::path& contentDir) {
  content_ = IntroContent::Load(contentDir);
}

void IntroModule::Build(SceneBuild& build) {
  if (build.Is(kTitleScene, BuildStep::World)) BuildTitleScene(build.scene, content_);
  if (build.Is(kIntroScene, BuildStep::World)) BuildIntroScene(build.scene, content_);
}

void IntroModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  state["title"] = TitleState(engine);
  state["intro"] = IntroState(engine);
  state["loader"] = LoaderState(engine);
}

}  // namespace game
