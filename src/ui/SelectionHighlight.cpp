#include "ui/SelectionHighlight.h"

#include "platform/Image.h"
#include "platform/Text.h"

namespace game {

void SelectionHighlight::SelectTab(engine::GameObject* selection) {
  for (const auto& tab : gameObject().children()) Paint(*tab, notSelected, kPlainText);
  if (selection != nullptr) Paint(*selection, selected, kSelectedText);
}

void SelectionHighlight::Paint(engine::GameObject& tab, const std::string& sprite,
                               engine::Color text) const {
  if (auto* background = tab.GetComponent<engine::Image>()) background->sprite = sprite;
  // Labels on hidden parts of a tab still take the colour, so they show right when revealed.
  if (auto* label = tab.GetComponentInChildren<engine::Text>(true)) label->color = text;
}

void SelectionHighlight::Start() {
  SelectTab(ritualsTab);
}

void SelectionHighlight::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualsTab);
  map.Remap(wavesTab);
  map.Remap(equipmentTab);
  map.Remap(relicsTab);
}

}  // namespace game
