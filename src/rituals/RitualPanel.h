#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "rituals/RitualContent.h"

namespace game {

// Authors one row per ritual of `content`, named ritualRow0, ritualRow1, ...
// in content order, under a rows object in `panel` (the rituals panel of
// the content area), and makes the panel as tall as its rows so that the
// content area scrolls it. Each row holds its RitualDisplay, its bar with
// the run timer, and the buttons unlockButton, upgradeButton and
// beginButton. Returns the rows' parent, which the ritual manager reads its
// rows from; the rows are its only children. `content` must outlive the rows.
engine::GameObject& BuildRitualRows(engine::GameObject& panel, const RitualContent& content);

// Authors one amount button per amount in `strip` (the rituals panel's
// button strip), named ritualAmountx1, ritualAmountx10, ...; the first starts chosen.
void BuildRitualAmountButtons(engine::GameObject& strip, const std::vector<int>& amounts);

}  // namespace game
