#pragma once

#include "platform/Vector.h"

namespace engine {
class Engine;
class ScrollView;
}  // namespace engine

namespace engine::sdl {

// The scroll view that a wheel or a drag at the logical screen point
// `point` moves (see TopmostScrollView), or null.
ScrollView* FindScrollTarget(const Engine& engine, Vector2 point);

}  // namespace engine::sdl
