#pragma once

#include <memory>
#include <string>

#include "items/Item.h"
#include "items/ItemTier.h"
#include "platform/LargeNumber.h"

namespace game {

// A relic: while equipped, each non-zero fraction below, times (level + 1),
// adds to one game-wide relic stat of ArtifactStats. Levelled with seeds.
class Artifact : public Item {
 public:
  std::string description;  // what the relic does, for the player
  int level = 0;
  engine::LargeNumber upgradeCost;  // seeds the next level charges
  float soulGain = 0;
  float ingotGain = 0;
  float ritualUpgradeCost = 0;
  float ritualOpenCost = 0;
  float ritualTimeReduction = 0;
  float equipmentUpgradeSoulCost = 0;
  float equipmentUpgradeIngotCost = 0;
  float tierUpgradeCost = 0;
  ItemTier tier = ItemTier::DEFAULT;  // its value multiplies the next price

  std::shared_ptr<Item> Clone() const override;
  // Leaves the inventory; the caller then equips it with ArtifactManager::Equip.
  void Use() override;
};

}  // namespace game
