#pragma once

#include "platform/GameObject.h"

namespace game {

class EquipmentItemPopupWindow;
class EquippedItemPopupWindow;

// Content paths of the equipment panel's own sound and amount-button pictures.
inline constexpr const char* kEquipmentUpgradeClip = "audio/equipment_upgrade.wav";

// Authors the thirteen equipment rows, one per slot in slot order, under
// `panel` (the equipment panel of the content area), and makes the panel as
// tall as its rows so that the content area scrolls it. Returns the rows'
// parent, which the equipment manager reads its rows from.
engine::GameObject& BuildEquipmentRows(engine::GameObject& panel);

// Gives every equipment row under `rows` its two window controls: a
// "compareButton" that opens `comparison` listing the inventory's gear for
// the row's slot, and a "detailsButton" over the icon that opens `equipped`
// on the worn item.
void AddItemWindowButtons(engine::GameObject& rows, EquipmentItemPopupWindow& comparison,
                          EquippedItemPopupWindow& equipped);

// Authors the amount buttons (x1, x10, x50, x100) in the equipment panel's
// button strip; x1 starts chosen.
void BuildAmountButtons(engine::GameObject& strip);

}  // namespace game
