#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "ui/AmountChoice.h"

namespace game {

// One amount button of the rituals panel: chooses how many levels every
// ritual's purchase buys.
class RitualMultiUpgradeHandler : public engine::ComponentOf<RitualMultiUpgradeHandler>,
                                  public AmountChoice {
 public:
  static constexpr std::string_view kTypeName = "RitualMultiUpgradeHandler";

  engine::GameObject* ritualsButtonPanel = nullptr;  // holds every amount button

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
