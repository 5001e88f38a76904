#include "rituals/RitualMultiUpgradeHandler.h"

#include "rituals/RitualManager.h"
#include "ui/ChoiceMarks.h"

namespace game {

void RitualMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  MarkChosen(&obj);
  if (RitualManager* manager = RitualManager::instance)
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void RitualMultiUpgradeHandler::MarkChosen(engine::GameObject* obj) const {
  MarkChoice(ritualsButtonPanel, obj,
             {defaultImage, selectedImage, engine::Color::White(), kSelectedText});
}

void RitualMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualsButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
