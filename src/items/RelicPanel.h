#pragma once

#include <string>
#include <vector>

#include "items/Milestone.h"
#include "platform/GameObject.h"

namespace game {

// Authors the seven relic rows under `panel` (the relics panel of the
// content area), each with its upgrade button raising the `milestones`
// reached. Rows past the first three start hidden.
void BuildRelicRows(engine::GameObject& panel, const std::vector<Milestone>& milestones);

}  // namespace game
