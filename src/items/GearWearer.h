#pragma once

#include <string>

namespace game {

// Whoever wears the gear: it carries the abilities a worn item grants and
// can drop at once everything the gear added to its stats. The equipment
// manager knows the hero only through this, so the gear does not depend on
// the battle that uses it.
class GearWearer {
 public:
  virtual ~GearWearer() = default;

  // Attaches a copy of the ability object of that id; an unknown id adds
  // nothing.
  virtual void AttachAbility(const std::string& abilityID) = 0;
  // Removes every ability object the wearer carries, whichever item it
  // came from.
  virtual void RemoveAbilities() = 0;
  // Forgets every stat modifier the gear added.
  virtual void RemoveAllModifiers() = 0;
};

}  // namespace game
