#pragma once

#include <cstddef>
#include <cstdint>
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
// last. Deactivated objects receive no calls at all. So that components
// that never act cost no frame time, the engine makes Start, Update and
// FixedUpdate only to classes that override them, which it reads from the
// class given to AddComponent: these overrides must be public.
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
  bool isActiveAndEnabled() const { return enabled_ && ownerActive_; }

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
  // Copies carry the field values, never the attachment or the lifecycle
  // state. A copy is of the same class, so it overrides the same calls.
  Component(const Component& other) : enabled_(other.enabled_), frameCalls_(other.frameCalls_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentList;

  // The calls of a frame, which the engine makes only to the components
  // whose class overrides them: most components never act on their own.
  enum FrameCall : unsigned char {
    kStart = 1,
    kUpdate = 2,
    kFixedUpdate = 4,
    kEveryFrameCall = kStart | kUpdate | kFixedUpdate,
  };
  // A class that overrides a call makes `&T::Call` a member of its own (or
  // of the base that overrides it); one that does not still names Component's.
  template <class T>
  static constexpr unsigned char FrameCallsOf() {
    using Inherited = void (Component::*)();
    unsigned char calls = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), Inherited>) calls |= kStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), Inherited>) calls |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) calls |= kFixedUpdate;
    return calls;
  }
  bool Receives(FrameCall call) const { return (frameCalls_ & call) != 0; }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;
  // The owner's hierarchy flag and removal mark, copied here by the owner
  // whenever they change: the frame loop tests every component that has an
  // Update, most of them on inactive objects, and reading the owner's flags
  // meant a second place in memory for each of them.
  bool ownerActive_ = true;
  bool ownerRemovalPending_ = false;
  // Passes a change of the flags above to the frame's lists; see
  // ComponentList::SetDue.
  void RefreshDue();
  // Until the class is known, every call is made.
  unsigned char frameCalls_ = kEveryFrameCall;
  long createdFrame_ = 0;
  std::uint64_t registrationOrder_ = 0;  // from 1, rising; 0 while unregistered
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
