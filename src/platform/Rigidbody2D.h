#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

class PhysicsWorld;

// What a rigidbody's body is set up with. The physics world keeps copies of
// it to see what changed since it last looked, and takes its fields apart by
// name where it reads them: a field added here fails to build there until it
// is read too. A setting of the body therefore belongs here, not in
// Rigidbody2D.
struct RigidbodySettings {
  // Dynamic: moved by velocity, forces, gravity and collisions. Kinematic:
  // moved by its velocity and by code only, pushes dynamic bodies, is not
  // pushed. Static: never moves by itself.
  enum class BodyType { Dynamic, Kinematic, Static };

  BodyType bodyType = BodyType::Dynamic;
  // Kilograms, spread over the object's colliders (1 kg with none); values
  // at or below 0 count as 0.0001 kg.
  float mass = 1;
  // Per second: each step divides the velocity by (1 + damping * step).
  float linearDamping = 0;
  // Multiplies the world's gravity.
  float gravityScale = 1;
  // The body does not turn, and its rotation is never written back.
  bool freezeRotation = false;
};

// Makes its object a body of the engine's PhysicsWorld; the object's
// colliders become its shapes. Code may still move the object through its
// transform: the body is moved along before the next step and keeps its
// velocity. One Rigidbody2D per object; further ones are ignored.
//
// The settings are read before each physics step (and before each call
// below), so changes take effect from the next step.
class Rigidbody2D : public ComponentOf<Rigidbody2D>, public RigidbodySettings {
 public:
  static constexpr std::string_view kTypeName = "Rigidbody2D";

  // Units per second, world frame. While the component is not in the world
  // (disabled, inactive, on a template) the value is kept and given to the
  // body when it is made. A static body's velocity is always zero.
  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);

  // Newtons, world frame, applied over the next physics step; forces of one
  // step add up. Ignored unless the body is Dynamic and in the world.
  void AddForce(Vector2 force);
  // Newtons in the object's own frame: turned by the object's world
  // rotation at the time of the call, then as AddForce.
  void AddRelativeForce(Vector2 force);
  // Newton seconds, world frame: the velocity changes by impulse / mass at
  // once. Ignored unless the body is Dynamic and in the world.
  void AddImpulse(Vector2 impulse);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // The engine's world while this component is active in a running scene.
  PhysicsWorld* World() const;

  Vector2 velocity_;  // kept while there is no body
};

}  // namespace engine
