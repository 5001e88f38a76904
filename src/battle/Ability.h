#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

class CharacterStats;

// What an item's ability does when its wielder fires it: launch a homing
// projectile that carries the shooter's magic damage.
class Ability : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Ability";

  std::string abilityName;
  std::string description;
  const engine::GameObject* projectile = nullptr;  // a template carrying a Fireball
  engine::GameObject* projectilePoint = nullptr;
  float attackSpeed = 0;  // authored; the attack rhythm comes from the wielder

  // Launches from `point`'s position and rotation towards `target`.
  virtual void Shoot(CharacterStats& stats, engine::GameObject& target,
                     const engine::GameObject& point) const;

  std::string_view TypeName() const override { return kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<Ability>(*this);
  }
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(projectilePoint); }

 protected:
  void Launch(const engine::GameObject& original, CharacterStats& stats, engine::GameObject& target,
              const engine::GameObject& point) const;
};

// Two projectiles a shot: the ability's own and a second one.
class FireballAbility : public Ability {
 public:
  static constexpr std::string_view kTypeName = "FireballAbility";

  const engine::GameObject* fireBall = nullptr;  // the second projectile's template

  void Shoot(CharacterStats& stats, engine::GameObject& target,
             const engine::GameObject& point) const override;

  std::string_view TypeName() const override { return kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<FireballAbility>(*this);
  }
};

}  // namespace game
