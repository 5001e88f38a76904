#pragma once

#include "platform/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::sdl {

// The object a tap at the logical screen point `point` goes to, or null:
// the interface element TopmostHit picks; failing that, the frontmost world
// object with an enabled Collider holding the point, seen through the
// camera. The interface lies over the world.
GameObject* FindTapTarget(const Engine& engine, Vector2 point);

}  // namespace engine::sdl
