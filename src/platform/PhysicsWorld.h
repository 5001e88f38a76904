#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;

// The 2D physics of the running scenes. The engine owns one and steps it at
// every fixed step of game time (Time::kFixedDeltaTime), after the fixed
// updates. Units are the world's: one world unit is one metre, masses are
// kilograms, forces newtons, angles the transforms' degrees.
//
// Who takes part: every active object with an enabled Collider or
// Rigidbody2D of a running scene. An object with colliders and no enabled
// Rigidbody2D is a static collider. Bodies are made when those components
// are enabled and go when they are disabled, their object is deactivated or
// removed; a template copy gets a body of its own.
//
// Each step: bodies whose object's world position or rotation was changed
// by code since the last step are moved there (keeping their velocity);
// collider changes (shape, size, offset, trigger flag, world scale) rebuild
// their shapes; the world is simulated; moving bodies write their position
// (and rotation, unless frozen) back to their objects; then the trigger
// entries found are delivered.
//
// Triggers: when a collider begins to overlap a trigger collider (or a
// trigger any collider), both objects' enabled components receive
// OnTriggerEnter(other) right after the step in which the overlap began:
// the entries of one step in the order their objects joined the world, and
// within an entry the object that joined first is told first. A pair of
// colliders reports once per entry; leaving and coming back (or re-enabling
// a collider, or changing its shape) is a new entry. Only pairs with at
// least one Dynamic body meet: two static colliders, or a static and a
// Kinematic body, never report (give a moving trigger a Dynamic body; with
// zero gravity it stays put until pushed). An object's colliders never meet
// those of its own ancestors or descendants.
// Callbacks may remove or deactivate either object, at once or at the end
// of the frame. An entry begun is finished: both objects are told, except
// an object deactivated meanwhile, and neither once one of them was removed
// at once (a reference to it would dangle). Entries not yet begun that
// involve an object removed, deactivated or marked for removal are dropped.
//
// Box2D limits a body to 2 units of travel a step (100 units a second) and
// gives boxes a skin of 0.01 units in collisions.
class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // Units per second squared; zero by default, as nothing falls on the
  // battlefield. Each body scales it by its gravityScale.
  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  // Every object, once, with an enabled collider (triggers included) that
  // overlaps the circle, edges included: bodies and static colliders alike,
  // in the order they joined the world. Objects marked for removal are left
  // out. Objects moved by code since the last step are found where they are
  // now. A negative radius finds nothing.
  std::vector<GameObject*> OverlapCircle(Vector2 centre, float radius);

  // Whether `object` takes part in the physics now.
  bool HasBody(const GameObject& object) const;
  // The objects taking part in the physics now.
  std::size_t bodyCount() const;

 private:
  friend class Engine;
  friend class Collider;
  friend class Rigidbody2D;
  struct Impl;

  // One fixed step of `seconds` game seconds, as described above.
  void Step(float seconds);

  // Called by the components as they become active and inactive. Detaching
  // what was never attached does nothing.
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  // `object` is being torn down: queued trigger entries must not reach it.
  void Forget(const GameObject& object);
  void Attach(Rigidbody2D& rigidbody);
  void Detach(Rigidbody2D& rigidbody);

  // False when `rigidbody` has no body in the world.
  bool Velocity(const Rigidbody2D& rigidbody, Vector2& velocity);
  bool SetVelocity(const Rigidbody2D& rigidbody, Vector2 velocity);
  // Both do nothing without a body, or on a body that is not Dynamic.
  void AddForce(const Rigidbody2D& rigidbody, Vector2 force);
  void AddImpulse(const Rigidbody2D& rigidbody, Vector2 impulse);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
