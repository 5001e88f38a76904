#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/InventoryDatabase.h"

namespace game {

// The authored item data the game scene is built from: the database, the
// starting gear by slot, and the milestone ids of temporary and permanent
// equipment levels and of relic levels.
class ItemContent {
 public:
  static constexpr int kArtifactMilestones = 10;
  static constexpr int kEquipmentMilestones = 19;

  InventoryDatabase database;
  // UID of the DEFAULT item of each slot, indexed by EquipmentSlot value.
  std::array<std::string, kEquipmentSlotCount> defaultEquipment;
  // Raised at temporary equipment levels 10, 20, ... 100, then 200 ... 1000.
  std::vector<std::string> equipmentAchievementIDs;
  // Raised at permanent equipment levels 10, 20, ... 100, then 200 ... 1000.
  std::vector<std::string> permanentAchievementIDs;
  // Raised at relic levels 10, 20, ... 100.
  std::vector<std::string> artifactAchievementIDs;

  // Throws ContentError naming the file, the entry and the field at fault.
  static ItemContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
