/*
 * Searches elements from the last drawn to the first, so the first match is the topmost.
 */
#include "platform/sdl/HitTest.h"

#include "platform/GameObject.h"
#include "platform/ScrollView.h"

namespace engine::sdl {
namespace {

bool Holds(const UiElement& e, Vector2 point) {
  return e.rect.Contains(point) && (!e.clipped || e.clip.Contains(point));
}

}  // namespace

std::optional<std::size_t> TopmostHit(const std::vector<UiElement>& elements, Vector2 point) {
  for (std::size_t i = elements.size(); i-- > 0;) {
    const UiElement& e = elements[i];
    if (!e.takesTaps || e.passesTouches) continue;
    if (!Holds(e, point)) continue;
    return i;
  }
  return std::nullopt;
}

ScrollView* TopmostScrollView(const std::vector<UiElement>& elements, Vector2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (it->passesTouches || !Holds(*it, point)) continue;
    // A disabled scroll view does not decide here; the search goes on to the tap check below.
    if (ScrollView* view = it->object->GetComponent<ScrollView>(); view && view->enabled())
      return view;
    // This may be null: a tappable element outside any view ends the search without one.
    if (it->takesTaps) return it->scrollView;
  }
  return nullptr;
}

}  // namespace engine::sdl
