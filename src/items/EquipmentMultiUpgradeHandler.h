#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "ui/AmountChoice.h"

namespace game {

// One amount button of the equipment panel: chooses how many temporary
// levels every slot's purchase buys.
class EquipmentMultiUpgradeHandler : public engine::ComponentOf<EquipmentMultiUpgradeHandler>,
                                     public AmountChoice {
 public:
  static constexpr std::string_view kTypeName = "EquipmentMultiUpgradeHandler";

  engine::GameObject* equipmentButtonPanel = nullptr;  // holds every amount button

  // Marks `obj` (the tapped button) as chosen and every other button under
  // equipmentButtonPanel as not, then sets the shared equipment manager's
  // purchase amount to this button's. Without a manager only the marks move.
  void SelectNumberOfUpgrades(engine::GameObject& obj);

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
