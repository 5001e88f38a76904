#include "souls/SoulTravel.h"

#include "platform/Engine.h"

namespace game {

void SoulTravel::Start() {
  treeImageManager = engine().Find("Tree Image Parent");
  activeSeed = treeImageManager != nullptr ? treeImageManager->FirstActiveChild() : nullptr;
}

void SoulTravel::FixedUpdate() {
  if (activeSeed == nullptr || !activeSeed->activeInHierarchy()) {
    // The picture changes as the tree grows; follow the one shown now.
    activeSeed = treeImageManager != nullptr ? treeImageManager->FirstActiveChild() : nullptr;
    if (activeSeed == nullptr) return;
  }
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
