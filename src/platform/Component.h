#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Routine.h"

namespace engine {

class Engine;
class GameObject;
class ReferenceMap;
struct Transform;

// Behaviour attached to a game object. The engine calls the lifecycle
// operations below in this order: Awake once, when the component first sits
// in an active hierarchy of a running scene; OnEnable each time it becomes
// active and enabled; Start once, in the frame after it was made, before its
// first Update; then Update every frame and FixedUpdate every physics step
// while it is active and enabled. OnDisable mirrors OnEnable, OnDestroy comes
// last. Deactivated objects receive no calls at all.
//
// Event calls: OnTapped when a touch reaches the object; OnTriggerEnter
// (see PhysicsWorld) right after the physics step in which the object's
// collider began to overlap a trigger, or its trigger began to overlap
// another collider; OnAnimationEvent when a clip played by the object's
// Animator crosses one of its events.
class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs `routine` on the main loop until it ends, its object is removed or
  // deactivated, or StopAllRoutines is called. It runs at once up to its
  // first wait. Older routines keep running.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // The class name, for dumps and diagnostics.
  virtual std::string_view TypeName() const = 0;
  // A copy with the same field values, not yet attached to any object.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Points every reference to an object or component inside a copied
  // template at its copy; references outside stay as they are.
  virtual void RemapReferences(const ReferenceMap&) {}
  // Starts of the same frame run by ascending order; ties in creation order.
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnTapped() {}
  // `other` is the object met; it is valid for the duration of the call.
  virtual void OnTriggerEnter(GameObject& other) { (void)other; }
  // `name` is the event's function name (e.g. "Attack"); a component acts
  // on the names it knows and ignores the rest.
  virtual void OnAnimationEvent(std::string_view name) { (void)name; }
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  // Copies carry the field values, never the attachment or the lifecycle state.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;
  long createdFrame_ = 0;
  std::size_t registryIndex_ = 0;
};

// Base for concrete components: supplies TypeName and Clone from the class.
// Derived declares `static constexpr std::string_view kTypeName = "...";`.
template <class Derived>
class ComponentOf : public Component {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      return nullptr;
    }
  }
};

}  // namespace engine
