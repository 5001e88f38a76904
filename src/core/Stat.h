#pragma once

#include <vector>

#include "platform/LargeNumber.h"

namespace game {

// One numeric attribute: an authored base plus flat and percent modifiers
// that other subsystems add and later remove by the same value. Neither list
// holds a zero. Pass flat amounts as LargeNumber: a plain number literal
// picks the percent overload.
class Stat {
 public:
  int baseValue = 0;
  std::vector<engine::LargeNumber> flatModifiers;
  std::vector<float> percentModifiers;

  void AddModifier(const engine::LargeNumber& modifier);
  // Removes the first flat modifier exactly equal to `modifier`, if any.
  void RemoveModifier(const engine::LargeNumber& modifier);
  // A fraction: 0.1 is 10 %.
  void AddModifier(float modifier);
  void RemoveModifier(float modifier);
  void RemoveAllModifiers();

  // The base plus the flat modifiers, then times (1 + p) for each percent.
  engine::LargeNumber GetValue() const;
  // The base plus the percent modifiers, in single precision; flats ignored.
  float GetFloatValue() const;
};

}  // namespace game
