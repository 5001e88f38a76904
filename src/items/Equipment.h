#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/HeroStat.h"
#include "items/EquipmentSlot.h"
#include "items/Item.h"
#include "items/ItemTier.h"
#include "items/WeaponType.h"
#include "platform/LargeNumber.h"
#include "platform/Random.h"

namespace game {

// A piece of gear for one body slot, as authored and as the live copy that
// carries its levels and prices. Each of the five modifiers contributes
// modifier x (tempLevel + permaLevel + 1) to the hero's stats.
class Equipment : public Item {
 public:
  EquipmentSlot equipSlot = EquipmentSlot::BATTERY;
  WeaponType weaponType = WeaponType::MELEE;
  ItemTier tier = ItemTier::DEFAULT;
  engine::LargeNumber tempLevel;                // bought with souls; 0 after a reseed
  engine::LargeNumber permaLevel;               // bought with ingots; kept across reseeds
  engine::LargeNumber tempUpgradeCost;          // next single level, before relic discount
  engine::LargeNumber currentTempUpgradeCost;   // souls the next purchase charges
  engine::LargeNumber permaUpgradeCost;         // next permanent level, before relic discount
  engine::LargeNumber currentPermaUpgradeCost;  // ingots the next permanent level charges
  engine::LargeNumber healthModifier;
  engine::LargeNumber physicalDamageModifier;
  engine::LargeNumber magicDamageModifier;
  engine::LargeNumber physicalResistModifier;
  engine::LargeNumber magicResistModifier;
  float attackSpeedModifier = 0;
  float critChancePercent = 0;
  float critDamagePercent = 0;
  int upgradeCost = 0;  // the first temporary level's price; a reseed returns to it
  // Ids of the ability templates attached to the hero while the item is
  // worn ("fireball"); resolved against the battle's templates by the user.
  std::vector<std::string> abilities;
  std::vector<std::string> sounds;  // attack clips, content paths

  std::shared_ptr<Item> Clone() const override;
  // Puts this item on through the shared equipment manager, then takes it
  // out of the inventory it was used from. Without a manager, or for an
  // item no one shares, nothing happens.
  void Use() override;
  // The name of the item's slot as the equipment panel shows it ("Right
  // Hand", "Waist", "Back", "Jewlery"); "" for a value outside the slots.
  std::string GetSlotName() const;
  // The modifier of one of the five hero stats.
  const engine::LargeNumber& Modifier(HeroStat stat) const;
  // An attack clip for the hero, or "" when the item has none: drawn from
  // all but the last clip when there are two or more.
  std::string GetSound(engine::Random& random) const;
};

}  // namespace game
