/*
 * Applies a player's change to the slider and tells its handlers.
 */
#include "platform/Slider.h"

namespace engine {

void Slider::Slide(float value) {
  if (!interactable) return;
  const float before = value_;
  SetValue(value);
  if (value_ == before) return;
  // Iterates a copy, so a handler may add listeners during the loop.
  const auto handlers = handlers_;
  for (const Handler& handler : handlers) handler(value_);
}

}  // namespace engine
