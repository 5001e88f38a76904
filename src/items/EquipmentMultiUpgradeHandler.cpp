/*
 * Turns a tap on an amount button into a new purchase amount: the marks move first, then the
 * manager stores the amount, reprices the worn items and rewrites their rows.
 */
#include "items/EquipmentMultiUpgradeHandler.h"

#include "items/EquipmentManager.h"
#include "ui/ChoiceMarks.h"

namespace game {

void EquipmentMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  MarkChoice(equipmentButtonPanel, &obj,
             {defaultImage, selectedImage, engine::Color::White(), kSelectedText});
  if (EquipmentManager* manager = EquipmentManager::Instance())
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void EquipmentMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
