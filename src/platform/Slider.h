#pragma once

#include <algorithm>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A progress bar from minValue to maxValue. On an object without a
// RectTransform it stands in the world, centred on its object, worldSize
// world units large (a health bar over a combatant).
class Slider : public ComponentOf<Slider> {
 public:
  static constexpr std::string_view kTypeName = "Slider";

  float minValue = 0;
  float maxValue = 1;
  Color background = Color::FromBytes(40, 40, 40);
  Color fill = Color::White();
  Vector2 worldSize{1, 0.12f};

  float value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value) { value_ = std::clamp(value, minValue, maxValue); }
  // Where the value lies in the range, from 0 to 1.
  float normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  }

 private:
  float value_ = 0;
};

}  // namespace engine
