#pragma once

#include <optional>

#include "platform/Vector.h"

namespace engine {
class Engine;

// What an orthographic camera shows of the world on the logical screen:
// the camera's position is the screen's centre, and the screen's height is
// twice the camera's orthographic size. The world's y points up, the
// screen's down.
class WorldView {
 public:
  WorldView(Vector2 centre, float orthographicSize);
  // The view of the first active, enabled camera in scene order; nullopt
  // when there is none (then nothing of the world is shown).
  static std::optional<WorldView> Of(const Engine& engine);

  // Logical screen units per world unit.
  float unitsPerWorldUnit() const { return unitsPerWorldUnit_; }
  Vector2 ToScreen(Vector2 world) const;
  Vector2 ToWorld(Vector2 screen) const;

 private:
  Vector2 centre_;
  float unitsPerWorldUnit_;
};

}  // namespace engine
