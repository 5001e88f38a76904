#pragma once

#include <algorithm>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A progress bar from minValue to maxValue.
class Slider : public ComponentOf<Slider> {
 public:
  static constexpr std::string_view kTypeName = "Slider";

  float minValue = 0;
  float maxValue = 1;
  Color background = Color::FromBytes(40, 40, 40);
  Color fill = Color::White();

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
