#include "battle/CharacterStats.h"

#include "ui/FloatingText.h"
#include "platform/GameObject.h"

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
  FloatingText::Create(engine(), gameObject().WorldPosition(), dealt, side);
  currentHealth = currentHealth - dealt;
  if (healthBar != nullptr) healthBar->SetHealth(currentHealth);
  if (currentHealth <= 0) Die();
}

void CharacterStats::Revive() {
  currentHealth = health.GetValue();
  if (healthBar != nullptr) healthBar->SetHealth(currentHealth);
}

}  // namespace game
