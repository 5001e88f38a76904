#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/InventoryDatabase.h"
#include "items/Milestone.h"

namespace game {

// The authored item data the game scene is built from: the database, the
// starting gear by slot, and the milestone ids of temporary and permanent
// equipment levels and of relic levels.
class ItemContent {
 public:
  InventoryDatabase database;
  // UID of the DEFAULT item of each slot, indexed by EquipmentSlot value.
  std::array<std::string, kEquipmentSlotCount> defaultEquipment;
  // Raised at temporary equipment levels, lowest level first.
  std::vector<Milestone> equipmentMilestones;
  // Raised at permanent equipment levels, lowest level first.
  std::vector<Milestone> permanentMilestones;
  // Raised at relic levels, lowest level first.
  std::vector<Milestone> artifactMilestones;

  // Throws ContentError naming the file, the entry and the field at fault.
  static ItemContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
