#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/Vector.h"

namespace game {

// A world-space holder placed in front of the battlefield, which knows the
// main camera's size.
class ScreenContainer : public engine::ComponentOf<ScreenContainer> {
 public:
  static constexpr std::string_view kTypeName = "ScreenContainer";
  static constexpr engine::Vector3 kPosition{0, 1, -0.5f};

  engine::Camera* cam = nullptr;  // the first camera of the scene
  float width = 0;                // its orthographicSize; 0 without a camera

  // Takes the camera and its size, and puts this object at kPosition in the world.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(cam); }
};

}  // namespace game
