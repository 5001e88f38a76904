/*
 * Puts the test before the purchase: BuyUpgrade charges without checking the balance, so an
 * unaffordable tap has to end here.
 */
#include "items/EquipmentUpgradeButtonHandler.h"

#include "items/EquipmentManager.h"

namespace game {

void EquipmentUpgradeButtonHandler::AttemptUpgradeProgress(EquipmentDisplay& equipmentDisplay) {
  EquipmentManager* manager = EquipmentManager::Instance();
  if (manager != nullptr && manager->CanBuyUpgrade(equipmentDisplay.equipment.get()))
    manager->BuyUpgrade(equipmentDisplay);
}

}  // namespace game
