#pragma once

#include <string_view>

#include "items/EquipmentDisplay.h"
#include "platform/Component.h"

namespace game {

// Sits on an equipment row's purchase button.
class EquipmentUpgradeButtonHandler : public engine::ComponentOf<EquipmentUpgradeButtonHandler> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentUpgradeButtonHandler";

  // Buys the current amount of levels for the row's item when there is one,
  // it is not starting gear and the souls cover its price; otherwise does
  // nothing and says nothing, as the row's overlay already tells.
  void AttemptUpgradeProgress(EquipmentDisplay& equipmentDisplay);
};

}  // namespace game
