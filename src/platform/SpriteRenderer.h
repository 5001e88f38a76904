#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A sprite drawn in the world at its object's position, `size` world units
// across. Higher sorting orders draw over lower ones.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  static constexpr std::string_view kTypeName = "SpriteRenderer";

  std::string sprite;
  Color color = Color::White();
  Vector2 size{1, 1};
  int sortingOrder = 0;
  bool flipX = false;
  // Drawn as an outline around the sprite's shape; alpha 0 draws none.
  Color outline{1, 1, 0, 0};
};

}  // namespace engine
