/*
 * Gathers the item data the scene needs and checks how its parts fit together. The database is
 * loaded first because the starting gear is then looked up in it by UID; the three milestone lists
 * follow, read by one shared routine. equipment.json is opened again here, as the database keeps
 * only the items.
 */
#include "items/ItemContent.h"

#include "core/ContentNode.h"
#include "items/Equipment.h"

namespace game {
namespace {

// Levels and their achievement ids, the levels rising.
std::vector<Milestone> ReadMilestones(const ContentNode& list) {
  std::vector<Milestone> milestones;
  for (const ContentNode& entry : list.NonEmptyArray()) {
    Milestone milestone{entry["level"].IntegerAtLeast(1), entry["achievementID"].Name()};
    // Levels must rise strictly: 10, 25, 25 fails at the third entry.
    if (!milestones.empty() && milestone.level <= milestones.back().level)
      entry["level"].Fail("must be above the level before it (" +
                          std::to_string(milestones.back().level) + ")");
    milestones.push_back(std::move(milestone));
  }
  return milestones;
}

}  // namespace

ItemContent ItemContent::Load(const std::filesystem::path& contentDir) {
  ItemContent content;
  content.database = InventoryDatabase::Load(contentDir);

  const ContentNode gear =
      ContentNode::Load(contentDir / "items" / "equipment.json", "content/items/equipment.json");
  const std::vector<ContentNode> defaults = gear["defaultEquipment"].Array();
  if (defaults.size() != kEquipmentSlotCount)
    gear["defaultEquipment"].Fail("must name one item for each of the 13 slots");
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    const ContentNode& entry = defaults[slot];
    const std::string uid = entry.Name();
    // Null for an unknown UID and also for a relic's, so both fail with the same message.
    const auto* eq = dynamic_cast<const Equipment*>(content.database.FindItem(uid));
    if (eq == nullptr) entry.Fail("names no equipment: " + uid);
    // The place in the list is the slot number, so entry 0 must be gear whose equipSlot has the
    // value 0.
    if (static_cast<int>(eq->equipSlot) != slot) entry.Fail(uid + " belongs to another slot");
    if (eq->tier != ItemTier::DEFAULT) entry.Fail(uid + " is not starting gear (tier DEFAULT)");
    content.defaultEquipment[slot] = uid;
  }
  content.equipmentMilestones = ReadMilestones(gear["milestones"]);
  content.permanentMilestones = ReadMilestones(gear["permanentMilestones"]);

  const ContentNode relics =
      ContentNode::Load(contentDir / "items" / "relics.json", "content/items/relics.json");
  content.artifactMilestones = ReadMilestones(relics["milestones"]);
  return content;
}

}  // namespace game
