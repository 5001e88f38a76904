#pragma once

#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "platform/Scene.h"

namespace game {

// Authors the battlefield of the game scene: the camera, the backdrop, the
// tree, the hero at its spawn point, the enemies' spawn points, the place
// of the collectables' flash, the stage fade and the battle manager. `templates` must outlive the
// scene.
class BattleManager;
class HeroGear;

// What the battlefield hands to the subsystems wired to it.
struct BattlefieldParts {
  BattleManager& battle;
  // Sits on the hero: the equipment manager dresses it.
  HeroGear& heroGear;
};
BattlefieldParts BuildBattlefield(engine::Scene& scene, const BattleContent& content,
                                  const BattleTemplates& templates);

}  // namespace game
