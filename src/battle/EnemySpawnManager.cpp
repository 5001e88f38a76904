/*
 * Counts a timer down each frame and, when it has run out, copies the enemy template to the ground
 * spawn point.
 */
#include "battle/EnemySpawnManager.h"

#include "platform/Engine.h"

namespace game {

EnemySpawnManager* EnemySpawnManager::instance = nullptr;

void EnemySpawnManager::Update() {
  // The timer starts at 0, so the first copy appears on the first update that has both a template
  // and a ground point.
  if (timer <= 0 && enemy != nullptr && groundSpawnPoint != nullptr) {
    engine::GameObject& copy = engine().Instantiate(*enemy);
    copy.SetWorldPosition(groundSpawnPoint->WorldPosition());
    copy.transform.rotation = groundSpawnPoint->WorldRotation();
    timer = kInterval;
  }
  timer -= engine().time().deltaTime();
}

void EnemySpawnManager::OnDestroy() {
  SharedInstance<EnemySpawnManager>::Release(instance, *this);
}

void EnemySpawnManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(groundSpawnPoint);
  map.Remap(flyingSpawnPoint);
}

}  // namespace game
