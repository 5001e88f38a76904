#include "items/EquipmentMultiUpgradeHandler.h"

#include "items/EquipmentManager.h"
#include "platform/Image.h"

namespace game {
namespace {

void Mark(engine::GameObject& button, const std::string& sprite, engine::Color textColor) {
  if (auto* image = button.GetComponent<engine::Image>()) image->sprite = sprite;
  // The label is a child of the button; the button's own Text, if any, is not it.
  for (const auto& child : button.children()) {
    if (auto* text = child->GetComponentInChildren<engine::Text>(true)) {
      text->color = textColor;
      return;
    }
  }
}

}  // namespace

void EquipmentMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  if (equipmentButtonPanel != nullptr)
    for (const auto& button : equipmentButtonPanel->children())
      Mark(*button, defaultImage, engine::Color::White());
  Mark(obj, selectedImage, kSelectedText);
  if (EquipmentManager* manager = EquipmentManager::Instance())
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void EquipmentMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
