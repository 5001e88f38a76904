#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/UiElements.h"
#include "platform/Vector.h"

namespace engine::sdl {

// The element a tap at `point` goes to, as an index into `elements` (in
// draw order): the topmost one that takes taps, lets no touch pass, and
// whose rectangle (and clip, when clipped) holds the point. Elements that
// take no taps, or that let touches pass, do not stop the search.
std::optional<std::size_t> TopmostHit(const std::vector<UiElement>& elements, Vector2 point);

// The scroll view that a wheel or a drag at `point` moves, or null: going
// down from the top, the first element holding the point (within its clip)
// that either is an enabled scroll view or would take the tap decides. A
// scroll view answers for itself; an element that takes taps answers with
// the scroll view it lies in, so that what covers a view (a pop-up) keeps
// it still. Elements that let touches pass are looked through.
ScrollView* TopmostScrollView(const std::vector<UiElement>& elements, Vector2 point);

}  // namespace engine::sdl
