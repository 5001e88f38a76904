#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace game {

// Authors the seven relic rows under `panel` (the relics panel of the
// content area), each with its upgrade button raising `achievementIDs` at
// the relic-level milestones. Rows past the first three start hidden.
void BuildRelicRows(engine::GameObject& panel, const std::vector<std::string>& achievementIDs);

}  // namespace game
