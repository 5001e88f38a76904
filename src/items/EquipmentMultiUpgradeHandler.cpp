/*
 * Carries a tap on an amount button to the shared equipment manager, which reprices every worn
 * item and rewrites the rows within the same call.
 */
#include "items/EquipmentMultiUpgradeHandler.h"

#include "items/EquipmentManager.h"

namespace game {

void EquipmentMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  MarkChosenIn(equipmentButtonPanel, &obj);
  if (EquipmentManager* manager = EquipmentManager::Instance())
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void EquipmentMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
