#pragma once

#include <string>

#include "items/GearWearer.h"
#include "platform/Component.h"

namespace game {

class BattleTemplates;

// The hero as the wearer of the gear: sits on the hero's object, takes the
// ability objects the worn weapons grant as its children, and clears the
// gear's modifiers from the hero's stats.
class HeroGear : public engine::ComponentOf<HeroGear>, public GearWearer {
 public:
  static constexpr std::string_view kTypeName = "HeroGear";

  // Where the ability an item names is found; not owned.
  const BattleTemplates* templates = nullptr;

  // The copy is aimed from the "Attack Position" object.
  void AttachAbility(const std::string& abilityID) override;
  void RemoveAbilities() override;
  void RemoveAllModifiers() override;
};

}  // namespace game
