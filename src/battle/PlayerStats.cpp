/*
 * Keeps the hero's stats in step with the worn gear and reports the hero's death. Equipment
 * events, subscribed to in Awake, add or remove modifiers, and the health bar is then rescaled.
 */
#include "battle/PlayerStats.h"

#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "items/Equipment.h"

namespace game {

PlayerStats* PlayerStats::instance = nullptr;

void PlayerStats::Awake() {
  SharedInstance<PlayerStats>::Claim(instance, *this);
  equipmentChanges_ = GameEvents::equipmentChanged.Subscribe(
      [this](Equipment* newItem, Equipment* oldItem) { OnEquipmentChanged(newItem, oldItem); });
}

void PlayerStats::OnEquipmentChanged(Equipment* newItem, Equipment* oldItem) {
  // The 1 makes an unlevelled item count once. With tempLevel 2 and permaLevel 3 the factor is 6,
  // so a modifier of 10 adds 60.
  auto levels = [](const Equipment& item) { return item.tempLevel + item.permaLevel + 1; };
  if (newItem != nullptr) {
    const engine::LargeNumber factor = levels(*newItem);
    for (const HeroStatNames& stat : kHeroStats)
      StatOf(stat.stat).AddModifier(newItem->Modifier(stat.stat) * factor);
  }
  if (oldItem != nullptr) {
    const engine::LargeNumber factor = levels(*oldItem);
    for (const HeroStatNames& stat : kHeroStats)
      StatOf(stat.stat).RemoveModifier(oldItem->Modifier(stat.stat) * factor);
  }
  if (healthBar != nullptr) {
    // The maximum goes first because it fills the bar and SetHealth divides by it: health 50 of a
    // new maximum 200 shows 25.
    healthBar->SetMaxHealth(health.GetValue());
    healthBar->SetHealth(currentHealth);
  }
}

void PlayerStats::OnDestroy() {
  equipmentChanges_.Reset();
  SharedInstance<PlayerStats>::Release(instance, *this);
}

void PlayerStats::Die() {
  CharacterStats::Die();
  onPlayerDeath.Raise();
}

void PlayerStats::RemoveAllModifiers() {
  for (const HeroStatNames& stat : kHeroStats) StatOf(stat.stat).RemoveAllModifiers();
}

}  // namespace game
