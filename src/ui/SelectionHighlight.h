#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Vector.h"

namespace game {

// Marks the chosen tab of the tab bar it sits on: the selected background
// and ember text on that tab, the plain background and white text on every
// other tab of the bar.
class SelectionHighlight : public engine::ComponentOf<SelectionHighlight> {
 public:
  static constexpr std::string_view kTypeName = "SelectionHighlight";
  static constexpr engine::Color kSelectedText = engine::Color::FromBytes(255, 127, 80);
  static constexpr engine::Color kPlainText = engine::Color::White();

  engine::GameObject* ritualsTab = nullptr;  // selected at start
  engine::GameObject* wavesTab = nullptr;
  engine::GameObject* equipmentTab = nullptr;
  engine::GameObject* relicsTab = nullptr;
  std::string selected;     // the selected tab's background sprite
  std::string notSelected;  // every other tab's background sprite

  // Every direct child of this object gets the plain look, then `selection`
  // (if not null) the selected look (see MarkChoice).
  void SelectTab(engine::GameObject* selection);

  // Selects ritualsTab.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
