#include "battle/PlayerStats.h"

#include "core/SharedInstance.h"
#include "core/GameEvents.h"
#include "items/Equipment.h"

namespace game {

PlayerStats* PlayerStats::instance = nullptr;

void PlayerStats::Awake() {
  SharedInstance<PlayerStats>::Claim(instance, *this);
  equipmentChanges_ = GameEvents::equipmentChanged.Subscribe(
      [this](Equipment* newItem, Equipment* oldItem) { OnEquipmentChanged(newItem, oldItem); });
}

void PlayerStats::OnEquipmentChanged(Equipment* newItem, Equipment* oldItem) {
  auto levels = [](const Equipment& item) { return item.tempLevel + item.permaLevel + 1; };
  if (newItem != nullptr) {
    const engine::LargeNumber factor = levels(*newItem);
    health.AddModifier(newItem->healthModifier * factor);
    phyDmg.AddModifier(newItem->physicalDamageModifier * factor);
    magDmg.AddModifier(newItem->magicDamageModifier * factor);
    phyRes.AddModifier(newItem->physicalResistModifier * factor);
    magRes.AddModifier(newItem->magicResistModifier * factor);
  }
  if (oldItem != nullptr) {
    const engine::LargeNumber factor = levels(*oldItem);
    health.RemoveModifier(oldItem->healthModifier * factor);
    phyDmg.RemoveModifier(oldItem->physicalDamageModifier * factor);
    magDmg.RemoveModifier(oldItem->magicDamageModifier * factor);
    phyRes.RemoveModifier(oldItem->physicalResistModifier * factor);
    magRes.RemoveModifier(oldItem->magicResistModifier * factor);
  }
  if (healthBar != nullptr) {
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
  health.RemoveAllModifiers();
  phyDmg.RemoveAllModifiers();
  phyRes.RemoveAllModifiers();
  magDmg.RemoveAllModifiers();
  magRes.RemoveAllModifiers();
}

}  // namespace game
