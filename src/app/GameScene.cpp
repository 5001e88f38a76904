#include "app/GameScene.h"

#include "app/GameContent.h"
#include "battle/Battlefield.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace app {
namespace {

void AddBoostIndicator(engine::Scene& scene) {
  engine::GameObject& indicator = game::ui::Canvas(scene, "boostIndicator");
  engine::GameObject& boost = game::ui::Place(indicator, "TwoTimeSpeed", 470, 112, 60, 30);
  game::ui::AddText(boost, "x2", 24, game::palette::kGold).bold = true;
  boost.SetActive(false);
  for (const auto& root : scene.roots()) {
    if (auto* manager = root->GetComponent<game::GameManager>()) manager->TwoTimeSpeed = &boost;
  }
}

}  // namespace

engine::SceneDefinition GameSceneDefinition(const GameContent& content) {
  return {"game",
          {[&content](engine::Scene& scene) {
             scene.CreateObject("GameManager").AddComponent<game::GameManager>();
             game::BuildBattlefield(scene, content.battle, *content.battleTemplates);
           },
           [](engine::Scene& scene) { game::BuildInterfaceShell(scene); }, AddBoostIndicator}};
}

}  // namespace app
