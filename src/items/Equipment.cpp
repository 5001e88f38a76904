#include "items/Equipment.h"

#include "items/EquipmentManager.h"

namespace game {

std::shared_ptr<Item> Equipment::Clone() const {
  return std::make_shared<Equipment>(*this);
}

void Equipment::Use() {
  // Without a manager to wear it, taking it out of the inventory would lose it.
  EquipmentManager* manager = EquipmentManager::Instance();
  auto self = std::static_pointer_cast<Equipment>(weak_from_this().lock());
  if (manager == nullptr || self == nullptr) return;
  manager->Equip(self);
  RemoveFromInventory();
}

std::string Equipment::GetSlotName() const {
  // The panel's own wording, spelling included.
  static constexpr const char* kNames[kEquipmentSlotCount] = {
      "Battery", "Right Hand", "Left Hand", "Helmet", "Shoulders", "Chest",  "Legs",
      "Waist",   "Hands",      "Wrists",    "Feet",   "Back",      "Jewlery"};
  const int slot = static_cast<int>(equipSlot);
  return slot >= 0 && slot < kEquipmentSlotCount ? kNames[slot] : "";
}

std::string Equipment::GetSound(engine::Random& random) const {
  if (sounds.empty()) return "";
  // The last of several clips is never drawn; the hero's attacks sound so.
  const int count = static_cast<int>(sounds.size());
  return sounds[random.Range(0, count - 1)];
}

const engine::LargeNumber& Equipment::Modifier(HeroStat stat) const {
  switch (stat) {
    case HeroStat::Health:
      return healthModifier;
    case HeroStat::PhysicalDamage:
      return physicalDamageModifier;
    case HeroStat::MagicDamage:
      return magicDamageModifier;
    case HeroStat::PhysicalResist:
      return physicalResistModifier;
    case HeroStat::MagicResist:
      return magicResistModifier;
  }
  return healthModifier;  // not reached: the switch names every stat
}

}  // namespace game
