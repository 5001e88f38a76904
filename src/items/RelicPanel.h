#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace game {

// Authors the seven relic rows under `panel` (the relics panel of the
// content area), each with its upgrade button raising `achievementIDs` at
// the relic-level milestones. Rows past the first three start hidden.
void BuildRelicRows(engine::GameObject& panel, const std::vector<std::string>& achievementIDs);

// What the relics' buttons strip tells the player: how relics are found.
inline constexpr const char* kRelicHint =
    "Relics are bought in the shop with seeds, then worn from the inventory.";
// Puts that line into `strip` (the relics panel's buttons strip).
void BuildRelicHint(engine::GameObject& strip);

}  // namespace game
