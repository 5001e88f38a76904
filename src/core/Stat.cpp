/*
 * Keeps an attribute's modifiers in two lists and folds them into a value on each read, so no
 * cached total can go stale.
 */
#include "core/Stat.h"

#include <algorithm>

namespace game {

using engine::LargeNumber;

void Stat::AddModifier(const LargeNumber& modifier) {
  if (modifier != 0) flatModifiers.push_back(modifier);
}

void Stat::RemoveModifier(const LargeNumber& modifier) {
  if (modifier == 0) return;
  // Only the first match goes, so two equal modifiers need two removals.
  if (auto it = std::find(flatModifiers.begin(), flatModifiers.end(), modifier);
      it != flatModifiers.end())
    flatModifiers.erase(it);
}

void Stat::AddModifier(float modifier) {
  if (modifier != 0) percentModifiers.push_back(modifier);
}

void Stat::RemoveModifier(float modifier) {
  if (modifier == 0) return;
  if (auto it = std::find(percentModifiers.begin(), percentModifiers.end(), modifier);
      it != percentModifiers.end())
    percentModifiers.erase(it);
}

void Stat::RemoveAllModifiers() {
  flatModifiers.clear();
  percentModifiers.clear();
}

LargeNumber Stat::GetValue() const {
  LargeNumber value = baseValue;
  for (const LargeNumber& flat : flatModifiers) value = value + flat;
  // Percents compound: base 100, flat 20 and percents 0.5 and 0.5 give 120 x 1.5 x 1.5 = 270.
  for (float percent : percentModifiers) value = value * LargeNumber(percent + 1.0f);
  return value;
}

float Stat::GetFloatValue() const {
  float value = static_cast<float>(baseValue);
  // Percents add up here: base 1 with 0.5 and 0.25 gives 1.75.
  for (float percent : percentModifiers) value += percent;
  return value;
}

}  // namespace game
