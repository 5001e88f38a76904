#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Vector.h"
#include "platform/sdl/UiElements.h"

namespace engine::sdl {

// The element a tap at `point` goes to, as an index into `elements` (in
// draw order): the topmost one that takes taps, lets no touch pass, and
// whose rectangle (and clip, when clipped) holds the point. Elements that
// take no taps, or that let touches pass, do not stop the search.
std::optional<std::size_t> TopmostHit(const std::vector<UiElement>& elements, Vector2 point);

}  // namespace engine::sdl
