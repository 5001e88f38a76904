/*
 * Takes a travelling soul out of the scene on contact and announces it; one already pending
 * removal is skipped, so a repeated contact does not count it twice.
 */
#include "souls/TreeCollectSoul.h"

#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "souls/SoulTravel.h"

namespace game {

void TreeCollectSoul::OnTriggerEnter(engine::GameObject& other) {
  if (other.GetComponent<SoulTravel>() == nullptr || other.removalPending()) return;
  engine().Destroy(other);
  GameEvents::soulCollected.Raise();
}

}  // namespace game
