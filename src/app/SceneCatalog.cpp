#include "app/SceneCatalog.h"

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace app {
namespace {

engine::GameObject& AddGameManager(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("GameManager");
  auto& manager = object.AddComponent<game::GameManager>();
  manager.gameId = "grovewarden-local";
  return object;
}

void AddCaption(engine::Scene& scene, const std::string& caption) {
  engine::GameObject& canvas = scene.CreateObject("canvas");
  auto& rect = canvas.AddComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  engine::GameObject& label = canvas.CreateChild("caption");
  label.AddComponent<engine::RectTransform>().sizeDelta = {480, 200};
  label.AddComponent<engine::Text>().text = caption;
}

void BuildTitle(engine::Scene& scene) {
  AddGameManager(scene);
  AddCaption(scene, "Grovewarden");
}

void BuildIntro(engine::Scene& scene) { AddCaption(scene, "The intro is still to be written."); }

void BuildGame(engine::Scene& scene) {
  engine::GameObject& managerObject = AddGameManager(scene);
  auto* manager = managerObject.GetComponent<game::GameManager>();
  engine::GameObject& boost = scene.CreateObject("TwoTimeSpeed");
  boost.AddComponent<engine::Text>().text = "x2";
  boost.SetActive(false);
  manager->TwoTimeSpeed = &boost;
  AddCaption(scene, "The game field is still empty.");
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kTitleScene, {"title", {BuildTitle}});
  engine.RegisterScene(kIntroScene, {"intro", {BuildIntro}});
  engine.RegisterScene(kGameScene, {"game", {BuildGame}});
}

}  // namespace app
