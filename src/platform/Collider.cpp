#include "platform/Collider.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
  engine().physics().Attach(*this);
}

void Collider::OnDisable() {
  engine().physics().Detach(*this);
}

// Trigger entries still queued may name this object; they must not reach a
// torn-down object.
void Collider::OnDestroy() {
  PhysicsWorld& world = engine().physics();
  world.Detach(*this);
  world.Forget(gameObject());
}

}  // namespace engine
