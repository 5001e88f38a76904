#pragma once

#include "battle/HealthBar.h"
#include "core/CombatTypes.h"
#include "core/HeroStat.h"
#include "core/Stat.h"
#include "platform/Component.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"

namespace game {

// What the hero and every enemy share: stats, health, taking damage, dying.
class CharacterStats : public engine::Component {
 public:
  engine::LargeNumber currentHealth;
  HealthBar* healthBar = nullptr;
  Stat health;
  Stat phyDmg;
  Stat magDmg;
  Stat phyRes;
  Stat magRes;
  Stat attackSpeed;  // authored; the attack rhythm comes from the combat components
  Stat critChance;
  Stat critDamage;

  // One of the five stats the gear raises and the stage scales.
  Stat& StatOf(HeroStat stat);
  const Stat& StatOf(HeroStat stat) const;
  NPCType nPCType = NPCType::ENEMY;

  // Every hit goes through here; callers pass the victim's own side. The
  // resistance of the damage type is taken off first, down to 0; a hit that
  // leaves the health at or below 0 calls Die, also when already dying.
  void TakeDamage(const engine::LargeNumber& damage, DamageType damageType, NPCType side);
  virtual void Die() {}
  // Back to full health.
  void Revive();

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(healthBar); }

 protected:
  CharacterStats() = default;
  CharacterStats(const CharacterStats&) = default;
};

}  // namespace game
