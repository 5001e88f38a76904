/*
 * Forwards velocity, forces and impulses to the physics world while the component is active in a
 * live scene. Enabling attaches it to that world and disabling detaches it. Outside the world only
 * the velocity is remembered, in velocity_.
 */
#include "platform/Rigidbody2D.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"

namespace engine {

PhysicsWorld* Rigidbody2D::World() const {
  if (!isActiveAndEnabled()) return nullptr;
  const Scene* scene = gameObject().scene();
  return scene != nullptr && scene->live() ? &engine().physics() : nullptr;
}

Vector2 Rigidbody2D::velocity() const {
  Vector2 result = velocity_;
  // result starts as the kept velocity, which stands if the world leaves it unwritten.
  if (PhysicsWorld* world = World()) world->Velocity(*this, result);
  return result;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  PhysicsWorld* world = World();
  // The value is also kept here when the world declines it.
  if (world == nullptr || !world->SetVelocity(*this, velocity)) velocity_ = velocity;
}

void Rigidbody2D::AddForce(Vector2 force) {
  // Without a world the force is dropped, not saved for later.
  if (PhysicsWorld* world = World()) world->AddForce(*this, force);
}

void Rigidbody2D::AddRelativeForce(Vector2 force) {
  const float radians = gameObject().WorldRotation() * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // A counterclockwise turn in x-right, y-up axes: at 90 degrees, (1, 0) becomes (0, 1).
  AddForce({force.x * c - force.y * s, force.x * s + force.y * c});
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
  if (PhysicsWorld* world = World()) world->AddImpulse(*this, impulse);
}

void Rigidbody2D::OnEnable() {
  engine().physics().Attach(*this);
}

void Rigidbody2D::OnDisable() {
  engine().physics().Detach(*this);
}

}  // namespace engine
