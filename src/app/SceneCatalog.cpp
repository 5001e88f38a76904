#include "app/SceneCatalog.h"

#include "app/GameContent.h"
#include "core/GameManager.h"
#include "intro/IntroScene.h"
#include "intro/TitleScene.h"
#include "platform/Engine.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace app {
namespace {

void BuildGame(engine::Scene& scene) {
  auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  engine::GameObject& canvas = game::ui::Canvas(scene, "canvas");
  game::ui::AddImage(game::ui::Fill(canvas, "background"), "", game::palette::kNight);
  game::ui::AddText(game::ui::Place(canvas, "caption", 40, 430, 460, 100),
                    "The battlefield is still empty.", 30, game::palette::kParchment);
  engine::GameObject& boost = game::ui::Place(canvas, "TwoTimeSpeed", 440, 20, 80, 40);
  game::ui::AddText(boost, "x2", 28, game::palette::kGold);
  boost.SetActive(false);
  manager.TwoTimeSpeed = &boost;
}

}  // namespace

void RegisterScenes(engine::Engine& engine, const GameContent& content) {
  engine.RegisterScene(
      kTitleScene,
      {"title", {[&content](engine::Scene& s) { game::BuildTitleScene(s, content.intro); }}});
  engine.RegisterScene(
      kIntroScene,
      {"intro", {[&content](engine::Scene& s) { game::BuildIntroScene(s, content.intro); }}});
  engine.RegisterScene(kGameScene, {"game", {BuildGame}});
}

}  // namespace app
