#include "platform/sdl/HitTest.h"

namespace engine::sdl {

std::optional<std::size_t> TopmostHit(const std::vector<UiElement>& elements, Vector2 point) {
  for (std::size_t i = elements.size(); i-- > 0;) {
    const UiElement& e = elements[i];
    if (!e.takesTaps || e.passesTouches) continue;
    if (!e.rect.Contains(point)) continue;
    if (e.clipped && !e.clip.Contains(point)) continue;
    return i;
  }
  return std::nullopt;
}

}  // namespace engine::sdl
