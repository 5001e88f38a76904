#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/Vector.h"

namespace game {

// One amount button of the equipment panel: chooses how many temporary
// levels every slot's purchase buys.
class EquipmentMultiUpgradeHandler : public engine::ComponentOf<EquipmentMultiUpgradeHandler> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentMultiUpgradeHandler";
  // The text colour of the chosen button; the others are white.
  static constexpr engine::Color kSelectedText{1, 0.49803922f, 0.3137255f, 1};

  engine::GameObject* equipmentButtonPanel = nullptr;  // holds every amount button
  engine::LargeNumber numberOfUpgrades = 1;            // this button's amount
  std::string defaultImage;                            // sprite of the buttons not chosen
  std::string selectedImage;                           // sprite of the chosen button
  engine::Text* upgradeText = nullptr;                 // authored; nothing writes it

  // Marks `obj` (the tapped button) as chosen and every other button under
  // equipmentButtonPanel as not, then sets the shared equipment manager's
  // purchase amount to this button's. Without a manager only the marks move.
  void SelectNumberOfUpgrades(engine::GameObject& obj);

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
