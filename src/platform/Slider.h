#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A bar from minValue to maxValue: a progress bar, or with `interactable` a
// control the player sets. On an object without a RectTransform it stands
// in the world, centred on its object, worldSize world units large (a
// health bar over a combatant). An interactable slider takes the press and
// the drag of a pointer on its rectangle, which set its value from where
// the pointer is along it, and calls its handlers; its knob (knobSprite, a
// square as tall as the rectangle) shows where the value is.
class Slider : public ComponentOf<Slider> {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  using Handler = std::function<void(float)>;

  Slider() = default;
  // A copy starts with no handlers: they belong to whoever added them.
  Slider(const Slider& other)
      : ComponentOf(other),
        minValue(other.minValue),
        maxValue(other.maxValue),
        background(other.background),
        fill(other.fill),
        worldSize(other.worldSize),
        interactable(other.interactable),
        barHeight(other.barHeight),
        knobSprite(other.knobSprite),
        knobColor(other.knobColor),
        value_(other.value_) {}

  float minValue = 0;
  float maxValue = 1;
  Color background = Color::FromBytes(40, 40, 40);
  Color fill = Color::White();
  Vector2 worldSize{1, 0.12f};
  bool interactable = false;
  // The bar's thickness in screen units, centred in the rectangle; 0 fills it.
  float barHeight = 0;
  std::string knobSprite;  // a content path; empty draws no knob
  Color knobColor = Color::White();

  float value() const { return value_; }
  // Clamped to the range; calls no handler.
  void SetValue(float value) { value_ = std::clamp(value, minValue, maxValue); }
  // Where the value lies in the range, from 0 to 1.
  float normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  }

  // Handlers hear the new value whenever the player changes it.
  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  std::size_t listenerCount() const { return handlers_.size(); }
  // The player set the slider to `value` (clamped): the value changes and,
  // when it did, the handlers run with it. Ignored unless interactable.
  void Slide(float value);
  // The same, from the fraction of the way along the bar (0 to 1).
  void SlideTo(float fraction) { Slide(minValue + (maxValue - minValue) * fraction); }

 private:
  float value_ = 0;
  std::vector<Handler> handlers_;
};

}  // namespace engine
