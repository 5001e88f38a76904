#include "souls/SoulTravel.h"

#include "platform/Engine.h"

namespace game {

void SoulTravel::Start() {
  treeImageManager = engine().Find("Tree Image Parent");
  activeSeed = treeImageManager != nullptr ? treeImageManager->FirstActiveChild() : nullptr;
}

// The destination is the one taken at the start: a soul that found no
// picture then stays where it is, and one whose picture is swapped for the
// next goes on to the same place.
void SoulTravel::FixedUpdate() {
  if (activeSeed == nullptr) return;
  const engine::Vector3 at = gameObject().WorldPosition();
  const engine::Vector3 to = activeSeed->WorldPosition();
  const engine::Vector2 d = to.xy() - at.xy();
  const float distance = d.Length();
  if (distance <= speed) {
    gameObject().SetWorldPosition({to.x, to.y, at.z});
    return;
  }
  const engine::Vector2 step = d * (speed / distance);
  gameObject().SetWorldPosition({at.x + step.x, at.y + step.y, at.z});
}

}  // namespace game
