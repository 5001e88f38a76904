#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/EquipmentDisplay.h"
#include "items/Milestone.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// The window that shows one worn item in detail and sells its permanent
// levels for ingots. A permanent level needs a real (not starting) item,
// survives the reseed and raises the five contributions as a temporary
// level does. Its base price grows by 10 % with each level that ends below
// 100 and by 20 % from there on; the price charged is (tier + base) over
// 1 + the relics' ingot-cost stat.
class EquippedItemPopupWindow : public engine::ComponentOf<EquippedItemPopupWindow> {
 public:
  static constexpr std::string_view kTypeName = "EquippedItemPopupWindow";

  // The row shown; its equipment is the item. Not owned.
  EquipmentDisplay* equipmentDisplay = nullptr;
  engine::Image* equipmentImage = nullptr;
  engine::Text* weaponName = nullptr;  // the item's name, whatever its slot
  engine::Text* hpText = nullptr;
  engine::Text* phyDmgText = nullptr;
  engine::Text* phyResText = nullptr;
  engine::Text* magDmgText = nullptr;
  engine::Text* magResText = nullptr;
  engine::Text* upgradeCost = nullptr;
  // The ids raised at permanent levels, each with its level.
  std::vector<Milestone> milestones;

  // Shows the row's item: icon, name, the five contributions in plain
  // number text and the price of its next permanent level.
  void DisplayEquipmentStats(EquipmentDisplay& row);
  // Buys one permanent level for the shown item when it is real and the
  // ingots cover currentPermaUpgradeCost; the hero's stats follow, the
  // milestones are raised, and the row and the window are rewritten.
  void AttemptPermanentUpgradeProgress();
  // Raises the id of every milestone that `level` has reached, again at
  // every call.
  void CompleteAchievement(const engine::LargeNumber& level);

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
