#include "app/GameScene.h"

#include "app/GameContent.h"
#include "battle/Battlefield.h"
#include "core/GameManager.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace app {

void BuildGameScene(engine::Scene& scene, const GameContent& content) {
  auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  game::BuildBattlefield(scene, content.battle, *content.battleTemplates);
  game::BuildInterfaceShell(scene);

  engine::GameObject& indicator = game::ui::Canvas(scene, "boostIndicator");
  engine::GameObject& boost = game::ui::Place(indicator, "TwoTimeSpeed", 470, 112, 60, 30);
  game::ui::AddText(boost, "x2", 24, game::palette::kGold).bold = true;
  boost.SetActive(false);
  manager.TwoTimeSpeed = &boost;
}

}  // namespace app
