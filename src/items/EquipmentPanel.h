#pragma once

#include "platform/GameObject.h"

namespace game {

// Content paths of the equipment panel's own sound and amount-button pictures.
inline constexpr const char* kEquipmentUpgradeClip = "audio/equipment_upgrade.wav";

// Authors the thirteen equipment rows, one per slot in slot order, under
// `panel` (the equipment panel of the content area), and makes the panel as
// tall as its rows so that the content area scrolls it. Returns the rows'
// parent, which the equipment manager reads its rows from.
engine::GameObject& BuildEquipmentRows(engine::GameObject& panel);

// Authors the amount buttons (x1, x10, x50, x100) in the equipment panel's
// button strip; x1 starts chosen.
void BuildAmountButtons(engine::GameObject& strip);

}  // namespace game
