#pragma once

#include <string>
#include <vector>

#include "items/Milestone.h"
#include "platform/GameObject.h"

namespace game {

class EquipmentItemPopupWindow;

// Authors the seven relic rows under `panel` (the relics panel of the
// content area), each with its upgrade button raising the `milestones`
// reached. Rows past the first three start hidden.
void BuildRelicRows(engine::GameObject& panel, const std::vector<Milestone>& milestones);

// Gives every relic row under `panel` a "compareButton" over its icon that
// opens `comparison` listing the inventory's relics, to be put on in
// exchange for the row's relic (or into the empty row).
void AddRelicCompareButtons(engine::GameObject& panel, EquipmentItemPopupWindow& comparison);

// What the relics' buttons strip tells the player: how relics are found.
inline constexpr const char* kRelicHint =
    "Relics are bought in the shop with seeds, then worn from the inventory.";
// Puts that line into `strip` (the relics panel's buttons strip).
void BuildRelicHint(engine::GameObject& strip);

}  // namespace game
