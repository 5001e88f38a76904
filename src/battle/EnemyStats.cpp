#include "battle/EnemyStats.h"

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "souls/IngotCollection.h"
#include "ui/GameAssets.h"

namespace game {
namespace {

engine::GameObject& PlaceCopy(engine::Engine& engine, const engine::GameObject& original,
                              engine::Vector3 position, float rotation) {
  engine::GameObject& copy = engine.Instantiate(original);
  copy.transform.position = position;
  copy.transform.rotation = rotation;
  return copy;
}

}  // namespace

// A second hit in the frame of death dies again: another soul, another
// event; the object still goes only once, at the end of the frame.
void EnemyStats::Die() {
  CharacterStats::Die();
  engine::Engine& e = engine();
  const engine::Vector3 position = gameObject().WorldPosition();
  const float rotation = gameObject().WorldRotation();
  PlaceCopy(e, *GameAssets::i().soul, position, rotation);
  e.Destroy(gameObject());
  GameEvents::enemyKilled.Raise();
  if (e.random().Range(0, 100) < kIngotChanceBelow && e.preferences().HasKey("tutorial6")) {
    engine::GameObject& ingot =
        PlaceCopy(e, *GameAssets::i().ingot, position + engine::Vector3{0, 0, 0.1f}, rotation);
    // The ingot is worth more on later stages; it learns which one from here.
    if (auto* pickup = ingot.GetComponentInChildren<IngotCollection>(true))
      pickup->stageNumber =
          BattleManager::instance != nullptr ? BattleManager::instance->stageNumber : 0;
  }
}

}  // namespace game
