#include "items/ItemContent.h"

#include "core/ContentNode.h"
#include "items/Equipment.h"

namespace game {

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
    const auto* eq = dynamic_cast<const Equipment*>(content.database.FindItem(uid));
    if (eq == nullptr) entry.Fail("names no equipment: " + uid);
    if (static_cast<int>(eq->equipSlot) != slot) entry.Fail(uid + " belongs to another slot");
    if (eq->tier != ItemTier::DEFAULT) entry.Fail(uid + " is not starting gear (tier DEFAULT)");
    content.defaultEquipment[slot] = uid;
  }
  const std::vector<ContentNode> gearIds = gear["achievementID"].Array();
  if (gearIds.size() != kEquipmentMilestones)
    gear["achievementID"].Fail("must hold 19 ids, for levels 10, 20, ... 100, 200, ... 1000");
  for (const ContentNode& id : gearIds) content.equipmentAchievementIDs.push_back(id.Name());
  const std::vector<ContentNode> permanentIds = gear["permanentAchievementID"].Array();
  if (permanentIds.size() != kEquipmentMilestones)
    gear["permanentAchievementID"].Fail(
        "must hold 19 ids, for permanent levels 10, 20, ... 100, 200, ... 1000");
  for (const ContentNode& id : permanentIds) content.permanentAchievementIDs.push_back(id.Name());

  const ContentNode relics =
      ContentNode::Load(contentDir / "items" / "relics.json", "content/items/relics.json");
  const std::vector<ContentNode> ids = relics["achievementID"].Array();
  if (ids.size() != kArtifactMilestones)
    relics["achievementID"].Fail("must hold 10 ids, for levels 10, 20, ... 100");
  for (const ContentNode& id : ids) content.artifactAchievementIDs.push_back(id.Name());
  return content;
}

}  // namespace game
