#include "rituals/RitualMultiUpgradeHandler.h"

#include "platform/Image.h"
#include "rituals/RitualManager.h"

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

void RitualMultiUpgradeHandler::SelectNumberOfUpgrades(engine::GameObject& obj) {
  if (ritualsButtonPanel != nullptr)
    for (const auto& button : ritualsButtonPanel->children())
      Mark(*button, defaultImage, engine::Color::White());
  Mark(obj, selectedImage, kSelectedText);
  if (RitualManager* manager = RitualManager::instance)
    manager->ChangeUpgradeAmount(numberOfUpgrades);
}

void RitualMultiUpgradeHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualsButtonPanel);
  map.Remap(upgradeText);
}

}  // namespace game
