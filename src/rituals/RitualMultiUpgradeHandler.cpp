/*
 * Answers a tap on an amount button by moving the chosen mark first and then having the shared
 * ritual manager reprice the rows for that button's amount.
 */
#include "rituals/RitualMultiUpgradeHandler.h"

#include "rituals/RitualManager.h"

namespace game {

void RitualMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  MarkChosen(&obj);
  if (RitualManager* manager = RitualManager::instance)
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void RitualMultiUpgradeHandler::MarkChosen(engine::GameObject* obj) const {
  MarkChosenIn(ritualsButtonPanel, obj);
}

void RitualMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualsButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
