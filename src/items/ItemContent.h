#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/InventoryDatabase.h"

namespace game {

// The authored item data the game scene is built from: the database, the
// starting gear by slot, and the relic-level milestone ids.
class ItemContent {
 public:
  static constexpr int kArtifactMilestones = 10;

  InventoryDatabase database;
  // UID of the DEFAULT item of each slot, indexed by EquipmentSlot value.
  std::array<std::string, kEquipmentSlotCount> defaultEquipment;
  // Raised at relic levels 10, 20, ... 100.
  std::vector<std::string> artifactAchievementIDs;

  // Throws ContentError naming the file, the entry and the field at fault.
  static ItemContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
