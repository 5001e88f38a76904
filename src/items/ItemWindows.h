#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/Milestone.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace game {

class EquipmentItemPopupWindow;
class EquippedItemPopupWindow;

// The item slot the comparison window copies for each listed item: the
// item's icon over a dark tile, a highlight that starts hidden, and a
// button. Templates belong to no scene, so one serves every launch.
std::unique_ptr<engine::GameObject> BuildItemSlotTemplate();

// The two item windows of the game scene, hidden, on a canvas of their own
// over the interface: the comparison window ("equipmentItemPopupWindow")
// listing copies of `itemSlot`, and the equipped-item window
// ("equippedItemPopupWindow") raising `permanentMilestones` at the
// permanent-level milestones. Each has its close button.
struct ItemWindows {
  EquipmentItemPopupWindow& comparison;
  EquippedItemPopupWindow& equipped;
};
ItemWindows BuildItemWindows(engine::Scene& scene, const engine::GameObject& itemSlot,
                             const std::vector<Milestone>& permanentMilestones);

}  // namespace game
