#include "battle/CharacterStats.h"

#include <utility>

#include "platform/GameObject.h"
#include "ui/FloatingText.h"

namespace game {

void CharacterStats::Start() {
  if (healthBar != nullptr) healthBar->SetMaxHealth(health.GetValue());
  currentHealth = health.GetValue();
}

void CharacterStats::TakeDamage(const engine::LargeNumber& damage, DamageType damageType,
                                NPCType side) {
  const engine::LargeNumber resistance =
      damageType == DamageType::PHYSICAL ? phyRes.GetValue() : magRes.GetValue();
  engine::LargeNumber dealt = damage - resistance;
  if (dealt < 0) dealt = 0;
  FloatingText::ShowDamage(engine(), gameObject(), dealt, side);
  // Health stops at nothing: a fallen hero the battle holds at its stage
  // goes on being hit until the stage loads again.
  currentHealth = currentHealth - dealt;
  if (currentHealth < 0) currentHealth = 0;
  if (healthBar != nullptr) healthBar->SetHealth(currentHealth);
  if (currentHealth <= 0) Die();
}

void CharacterStats::Revive() {
  currentHealth = health.GetValue();
  if (healthBar != nullptr) healthBar->SetHealth(currentHealth);
}

Stat& CharacterStats::StatOf(HeroStat stat) {
  // Casting const away is sound here because this overload runs only on a non-const object.
  return const_cast<Stat&>(std::as_const(*this).StatOf(stat));
}

const Stat& CharacterStats::StatOf(HeroStat stat) const {
  switch (stat) {
    case HeroStat::Health:
      return health;
    case HeroStat::PhysicalDamage:
      return phyDmg;
    case HeroStat::MagicDamage:
      return magDmg;
    case HeroStat::PhysicalResist:
      return phyRes;
    case HeroStat::MagicResist:
      return magRes;
  }
  return health;  // not reached: the switch names every stat
}

}  // namespace game
