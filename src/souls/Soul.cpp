#include "souls/Soul.h"

#include "platform/Engine.h"

namespace game {

void Soul::Awake() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  treeLocation = engine().Find("Soul Gathering Location");
  // Away from the way the object faces. Its facing is the world's depth
  // axis, which has no part in the plane, so a soul starts at rest.
  constexpr engine::Vector3 kForward{0, 0, 1};
  if (rb != nullptr) rb->SetVelocity({-kForward.x, -kForward.y});
}

void Soul::Start() {
  if (rb == nullptr) return;
  engine::Random& random = engine().random();
  const float x = random.Range(0.5f, 1.5f);
  const float y = random.Range(0.5f, 1.5f);
  rb->AddImpulse({x, y});
}

void Soul::FixedUpdate() {
  time += engine().time().fixedDeltaTime();
  if (time < kPullDelay || rb == nullptr || treeLocation == nullptr) return;
  const engine::Vector3 gather = treeLocation->WorldPosition();
  const engine::Vector3 at = gameObject().WorldPosition();
  rb->AddForce({(gather.x - at.x) * kPullStrength, (gather.y - at.y) * kPullStrength});
}

}  // namespace game
