#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ObjectHandle.h"
#include "platform/ReferenceMap.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// A homing projectile: pushed towards its target every physics step, it
// hurts that enemy alone and passes through every other body.
class Fireball : public engine::ComponentOf<Fireball> {
 public:
  static constexpr std::string_view kTypeName = "Fireball";

  engine::ObjectHandle target;  // the enemy it homes in on
  float speed = 5;              // magnitude of the homing force
  engine::Rigidbody2D* rb = nullptr;
  int baseDamage = 25;
  engine::LargeNumber finalDamage;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
