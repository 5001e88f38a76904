/*
 * Moves the object left by game time and, when tapped, swaps it for a flash effect.
 */
#include "souls/Collectable.h"

#include "platform/Engine.h"

namespace game {

void Collectable::Update() {
  transform().position.x -= moveSpeed * engine().time().deltaTime();
}

void Collectable::BeginFlash() {
  engine::Engine& e = engine();
  // A repeated tap before the removal completes must not add a second flash.
  if (gameObject().removalPending()) return;
  engine::GameObject* holder = e.Find("Flash");
  if (holder != nullptr && flash != nullptr) e.Instantiate(*flash, holder);
  e.Destroy(gameObject());
}

}  // namespace game
