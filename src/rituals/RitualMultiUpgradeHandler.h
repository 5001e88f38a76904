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

// One amount button of the rituals panel: chooses how many levels every
// ritual's purchase buys.
class RitualMultiUpgradeHandler : public engine::ComponentOf<RitualMultiUpgradeHandler> {
 public:
  static constexpr std::string_view kTypeName = "RitualMultiUpgradeHandler";
  // The label colour of the chosen button; the others are white.
  static constexpr engine::Color kSelectedText{1, 0.49803922f, 0.3137255f, 1};

  engine::GameObject* ritualsButtonPanel = nullptr;  // holds every amount button
  engine::LargeNumber numberOfUpgrades = 1;          // this button's amount
  std::string defaultImage;                          // sprite of the buttons not chosen
  std::string selectedImage;                         // sprite of the chosen button
  engine::Text* upgradeText = nullptr;               // authored; nothing writes it

  // Marks `obj` (the tapped button) as chosen and every other button under
  // ritualsButtonPanel as not, then sets the shared ritual manager's
  // purchase amount to this button's. Without a manager only the marks move.
  void SelectNumberOfUpgrades(engine::GameObject& obj);
  // Only the marks: `obj` (this button, or null for none) as chosen and
  // every other button under ritualsButtonPanel as not.
  void MarkChosen(engine::GameObject* obj) const;

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
