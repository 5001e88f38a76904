#include "items/EquipmentDisplay.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"

namespace game {

void EquipmentDisplay::NewEquipmentNotification(Equipment* eq) {
  if (eq == nullptr || equipment == nullptr || newItemNotification == nullptr) return;
  if (eq->equipSlot == equipment->equipSlot) newItemNotification->SetActive(true);
}

void EquipmentDisplay::DeactivateNotification() {
  if (newItemNotification != nullptr && newItemNotification->activeSelf())
    newItemNotification->SetActive(false);
}

void EquipmentDisplay::Awake() {
  newEquipment_ = GameEvents::newEquipmentAcquired.Subscribe(
      [this](Equipment* eq) { NewEquipmentNotification(eq); });
}

void EquipmentDisplay::Update() {
  if (equipment == nullptr) return;
  const bool levellable = equipment->tier != ItemTier::DEFAULT;
  if (upgradeButton != nullptr) upgradeButton->interactable = levellable;
  if (upgradeNote != nullptr) {
    // Compared first: a new string every frame for each row added up. Most
    // rows show no note, and for those the test is whether it is empty.
    std::string& note = upgradeNote->text;
    if (levellable) {
      if (!note.empty()) note.clear();
    } else if (note != kStartingGearNote) {
      note = kStartingGearNote;
    }
  }
  const GameManager* manager = GameManager::instance;
  if (unlockPanel == nullptr || manager == nullptr) return;
  // The disabled button speaks for starting gear; the overlay only for a price.
  const bool fallsShort =
      levellable && manager->playerInfo.souls < equipment->currentTempUpgradeCost;
  if (unlockPanel->activeSelf() != fallsShort) unlockPanel->SetActive(fallsShort);
}

void EquipmentDisplay::OnDestroy() {
  newEquipment_.Reset();
}

void EquipmentDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentName);
  map.Remap(equipmentLevel);
  map.Remap(equipmentPermaLevel);
  map.Remap(upgradeCost);
  map.Remap(image);
  map.Remap(hp);
  map.Remap(physicalDamage);
  map.Remap(magicDamage);
  map.Remap(physicalResist);
  map.Remap(magicResist);
  map.Remap(newItemNotification);
  map.Remap(unlockPanel);
  map.Remap(upgradeSound);
  map.Remap(upgradeButton);
  map.Remap(upgradeNote);
}

engine::Text*& EquipmentDisplay::StatText(HeroStat stat) {
  switch (stat) {
    case HeroStat::Health:
      return hp;
    case HeroStat::PhysicalDamage:
      return physicalDamage;
    case HeroStat::MagicDamage:
      return magicDamage;
    case HeroStat::PhysicalResist:
      return physicalResist;
    case HeroStat::MagicResist:
      return magicResist;
  }
  return hp;  // not reached: the switch names every stat
}

}  // namespace game
