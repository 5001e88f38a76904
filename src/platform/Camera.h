#pragma once

#include "platform/Component.h"

namespace engine {

// The orthographic camera looking at the world from its object's position.
class Camera : public ComponentOf<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";

  // Half the height of the view, in world units.
  float orthographicSize = 5;
};

}  // namespace engine
