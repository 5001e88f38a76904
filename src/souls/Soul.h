#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Rigidbody2D.h"

namespace game {

// A soul released by a fallen enemy: it bursts out with a small random
// push, then is pulled toward the gathering point above the tree. A stage
// load removes every soul still in flight.
class Soul : public engine::ComponentOf<Soul> {
 public:
  static constexpr std::string_view kTypeName = "Soul";
  // Carried by every soul's object, so that a stage load finds those in
  // flight among the few of the tag rather than in the whole scene.
  static constexpr std::string_view kTag = "Soul";

  engine::Rigidbody2D* rb = nullptr;           // the object's own body
  engine::GameObject* treeLocation = nullptr;  // "Soul Gathering Location"
  float time = 0;                              // physics seconds since it was made

  // Seconds of free flight before the pull begins, and its strength per unit of distance.
  static constexpr float kPullDelay = 0.2f;
  static constexpr float kPullStrength = 7;

  // Takes the body and the gathering point, and sets the body's velocity
  // from the object's facing.
  void Awake() override;
  // The burst: an impulse of 0.5 to 1.5 on each axis.
  void Start() override;
  // After kPullDelay, a force toward the gathering point growing with its distance.
  void FixedUpdate() override;
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(rb);
    map.Remap(treeLocation);
  }
};

}  // namespace game
