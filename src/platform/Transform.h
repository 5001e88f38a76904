#pragma once

#include "platform/Vector.h"

namespace engine {

// Position, rotation (degrees, counter-clockwise) and scale of an object,
// relative to its parent. World values compose the chain of parents.
struct Transform {
  Vector3 position;
  float rotation = 0;
  Vector3 scale{1, 1, 1};
};

}  // namespace engine
